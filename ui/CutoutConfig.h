#pragma once

#include <string>

#include "engine/core/Color.h"

namespace zentrapix {

// How a view dresses the strip behind a screen cut-out: an image (empty for none) and a colour.
// The view stack announces the config of the view that comes to the front.
struct CutoutConfig {
    // "F6F6F6FF", the light grey behind most views.
    static constexpr engine::Color normalColor = engine::Color::FromBytes(0xF6, 0xF6, 0xF6, 0xFF);
    // "474B4FFF", the dark grey behind dark views.
    static constexpr engine::Color grayClolor = engine::Color::FromBytes(0x47, 0x4B, 0x4F, 0xFF);

    // No image, the normal colour.
    CutoutConfig() = default;
    // That image with the colour left at zero (transparent black); SetColor gives it one.
    explicit CutoutConfig(std::string imgCutout)
        : imgCutout(std::move(imgCutout)), colorForCutout{0, 0, 0, 0} {}

    // Sets the colour and returns the same config, for chaining.
    CutoutConfig& SetColor(engine::Color color) {
        colorForCutout = color;
        return *this;
    }

    // "imgCutout:title-shop,colorForCutout:RGBA(0.965, 0.965, 0.965, 1.000)"
    std::string ToString() const;

    bool operator==(const CutoutConfig&) const = default;

    std::string imgCutout;
    engine::Color colorForCutout = normalColor;

    static const CutoutConfig BLACK_CUTOUTCONFIG;
    static const CutoutConfig SHOP_CUTOUTCONFIG;
};

}  // namespace zentrapix
