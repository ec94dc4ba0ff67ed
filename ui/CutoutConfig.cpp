/*
 * Defines the two shared cutout configs and the text form of a config.
 */
#include "ui/CutoutConfig.h"

#include <cstdio>

namespace zentrapix {

// SetColor returns a reference to the temporary, which is copied here before the temporary ends.
const CutoutConfig CutoutConfig::BLACK_CUTOUTCONFIG = CutoutConfig("").SetColor(CutoutConfig::grayClolor);
const CutoutConfig CutoutConfig::SHOP_CUTOUTCONFIG =
    CutoutConfig("title-shop").SetColor(CutoutConfig::normalColor);

std::string CutoutConfig::ToString() const {
    char color[64];
    std::snprintf(color, sizeof color, "RGBA(%.3f, %.3f, %.3f, %.3f)", colorForCutout.r, colorForCutout.g,
                  colorForCutout.b, colorForCutout.a);
    return "imgCutout:" + imgCutout + ",colorForCutout:" + color;
}

}  // namespace zentrapix
