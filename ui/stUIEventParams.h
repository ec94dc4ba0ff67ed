#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "ui/CutoutConfig.h"

namespace zentrapix {

// The parameters every HUIEvent carries. A new record is all zero, false, empty or none (the
// date-times at the clock's epoch, the colour fully transparent black).
struct stUIEventParams {
    bool isGameScene = false;
    int int_param1 = 0;
    int int_param2 = 0;
    std::int64_t long_param1 = 0;
    std::int64_t long_param2 = 0;
    std::chrono::system_clock::time_point dateTime_param1{};
    std::chrono::system_clock::time_point dateTime_param2{};
    std::string str_param1;
    std::string str_gameType;
    bool bool_param1 = false;
    bool bool_param2 = false;
    float float_param1 = 0;
    engine::Color color_param1 = engine::Color::Clear();
    std::optional<CutoutConfig> cutoutConfig_param1;
    std::string source;

    bool operator==(const stUIEventParams&) const = default;
};

}  // namespace zentrapix
