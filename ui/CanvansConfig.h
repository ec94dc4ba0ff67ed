#pragma once

#include "engine/ui/CanvasScaler.h"
#include "ui/CameraType.h"

namespace zentrapix {

// The drawing mode of a view: how its canvas is drawn and how it scales from the reference layout.
struct CanvansConfig {
    using ScreenMatchMode = engine::CanvasScaler::ScreenMatchMode;

    CameraType cameraType = CameraType::Normal;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;

    bool operator==(const CanvansConfig&) const = default;

    // The shared presets: the whole 1080 x 1920 reference area stays visible on every screen.
    static const CanvansConfig NORMAL_CANVANS_CONFIG;
    static const CanvansConfig DIALOG_CANVANS_CONFIG;
    static const CanvansConfig OVERLAY_CANVANS_CONFIG;
};

inline constexpr CanvansConfig CanvansConfig::NORMAL_CANVANS_CONFIG{CameraType::Normal,
                                                                    ScreenMatchMode::Expand, 1};
inline constexpr CanvansConfig CanvansConfig::DIALOG_CANVANS_CONFIG{CameraType::Dialog,
                                                                    ScreenMatchMode::Expand, 1};
inline constexpr CanvansConfig CanvansConfig::OVERLAY_CANVANS_CONFIG{CameraType::Overlay,
                                                                     ScreenMatchMode::Expand, 1};

}  // namespace zentrapix
