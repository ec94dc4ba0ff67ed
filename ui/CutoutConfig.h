#pragma once

#include <string>

#include "engine/core/Color.h"

namespace zentrapix {

// How a view dresses the strip behind a screen cut-out: an image (empty for none) and a colour.
// The view stack announces the config of the view that comes to the front.
struct CutoutConfig {
    // "F6F6F6FF", the light grey behind most views.
    static constexpr engine::Color normalColor = engine::Color::FromBytes(0xF6, 0xF6, 0xF6, 0xFF);

    std::string imgCutout;
    engine::Color colorForCutout = normalColor;

    bool operator==(const CutoutConfig&) const = default;
};

}  // namespace zentrapix
