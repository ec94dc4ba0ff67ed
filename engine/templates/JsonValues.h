#pragma once

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine::json_values {

// A JSON number that fits a float (JSON has no NaN, but 1e300 is valid JSON and no float).
inline bool ToFloat(const nlohmann::json& v, float& out) {
    if (!v.is_number())
        return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX)
        return false;
    out = static_cast<float>(d);
    return true;
}

// An array of `minSize`..`maxSize` numbers into out[0..size).
inline bool ToFloats(const nlohmann::json& v, size_t minSize, size_t maxSize, float* out) {
    if (!v.is_array() || v.size() < minSize || v.size() > maxSize)
        return false;
    for (size_t i = 0; i < v.size(); ++i)
        if (!ToFloat(v[i], out[i]))
            return false;
    return true;
}

inline std::string Expected(std::string_view what, const nlohmann::json& v) {
    return "expected " + std::string(what) + ", got " + v.dump();
}

}  // namespace engine::json_values
