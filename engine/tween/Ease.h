#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The standard Penner easing set, by its standard names.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Eased progress for t in 0..1 (Back and Elastic overshoot outside 0..1 in between).
float EaseValue(Ease ease, float t);
// "OutBack" -> Ease::OutBack; unknown names give nullopt.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
