#pragma once

#include <string_view>

namespace zentrapix {

// How a view is drawn.
enum class CameraType {
    Normal = 0,   // full screen, drawn by the UI camera; hides the views beneath it
    Dialog = 1,   // drawn by the UI camera above the views beneath, which stay visible
    Overlay = 2,  // drawn as a screen overlay, above everything the cameras draw
};

// "Normal", "Dialog", "Overlay"; empty for a number outside the enum.
constexpr std::string_view ToString(CameraType type) {
    switch (type) {
        case CameraType::Normal:
            return "Normal";
        case CameraType::Dialog:
            return "Dialog";
        case CameraType::Overlay:
            return "Overlay";
    }
    return {};
}

}  // namespace zentrapix
