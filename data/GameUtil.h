#pragma once

#include <array>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "data/CompositeFormat.h"
#include "data/IDeviceHelper.h"
#include "engine/core/Affine2D.h"
#include "engine/core/Vector.h"

// Small stateless helpers that every subsystem calls: formatting, identifiers, time stamps, stream
// copies, guarded calls and digests. Main thread only.
namespace zentrapix::GameUtil {

// Component-wise product.
engine::Vec2 ScaleVector(engine::Vec2 origin, engine::Vec2 scale);
// The whole screen in pixels: (0, 0, width, height).
engine::Rect GetSafeArea();
float GetScaleFactor();

// A new random GUID: 36 characters, lower-case hexadecimal in the 8-4-4-4-12 form.
std::string GetUUID();
// The device's unique id, a new GetUUID() and the current UTC time in 100 ns ticks since 0001-01-01,
// run together: a different text on every call.
std::string GetDeviceIdfa();
// The network adapter's hardware address from the device helper; throws what the helper throws.
std::string GetMacAddress();
// Replaces the device helper (an Android build installs its plugin bridge; tests a fake). The
// default is DesktopDeviceHelper.
void SetDeviceHelper(std::unique_ptr<IDeviceHelper> helper);
// True when the device reports the internet reachable through mobile data or a local network.
bool IsNetworkReachability();

// Copies `input` to `output` through one 2000-byte buffer. With 0 < totalLength it copies at most
// totalLength bytes (fewer if the input ends first); with totalLength <= 0 it copies to the end of the
// input. Flushes `output` and returns the bytes copied. Throws std::runtime_error when a read fails
// (not at the end) or a write fails.
int64_t CopyStream(std::istream& input, std::ostream& output, int32_t totalLength);

// Composite formatting ("{0}", "{1,6}", "{0:0.00}"; see FormatComposite). Throws
// std::invalid_argument for a malformed format or a missing argument.
std::string Format(std::string_view format, std::span<const FormatArg> args);
std::string Format(std::string_view format, std::span<const std::string> args);
template <class... Args>
requires(std::constructible_from<FormatArg, const Args&>&&...) std::string
    Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return Format(format, std::span<const FormatArg>(list));
}

// A JSON object from alternating keys and values, members in that order, every value a JSON string:
// {"a","1","b","x"} gives {"a":"1","b":"x"}. An empty list or an odd count gives the empty text; a key
// that repeats throws std::invalid_argument.
std::string ConvertKeyValue2Json(std::span<const std::string> infos);
std::string ConvertKeyValue2Json(std::initializer_list<std::string_view> infos);

// Guarded calls: an exception thrown by `callback` is caught and logged as an error; the app goes on
// as if the call had not happened. An empty callback does nothing.
void TryCatchAction(const std::function<void()>& callback,
                    const std::function<void(const std::string&)>& failCallBack = {});

namespace detail {
struct CaughtException {
    std::string message;
    std::string typeName;
};
// What the exception being handled says, and its type (called inside a catch block).
CaughtException DescribeCurrentException();
std::string TypeName(const std::type_info& type);
void LogTypedFailure(const std::string& resultType, const CaughtException& caught);
}  // namespace detail

// The callback's value, or T{} after a failure (logged) or for an empty callback.
template <class T>
T TryCatchAction(const std::function<T()>& callback) {
    if (!callback)
        return T{};
    try {
        return callback();
    } catch (...) {
        detail::LogTypedFailure(detail::TypeName(typeid(T)), detail::DescribeCurrentException());
    }
    return T{};
}

// Unix time. A DateTime is a wall-clock value at 100 ns resolution with no zone attached: the same
// type holds UTC readings and local readings taken as if they were UTC.
namespace Time {

inline constexpr int TOTAL_MINUTE_SECOND = 60;
inline constexpr int TOTAL_HOUR_SECOND = 3600;
inline constexpr int TOTAL_DAY_SECOND = 86400;

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

// 1970-01-01 00:00:00 plus `timeStamp` milliseconds or seconds. Throws std::out_of_range outside the
// years 1 to 9999.
DateTime GetDateTimeByTimeStamp(int64_t timeStamp, bool isMilliseconds);
// Whole seconds from 1970-01-01 00:00:00 to `time`, rounded to the nearest (halves to even).
int64_t GetTimeStampByDateTime(DateTime time);
// Unix seconds now.
int64_t GetTimeStampByUtcNow();
// Unix milliseconds now, rounded to the nearest (halves to even).
int64_t GetMillisecondsByUtcNow();

DateTime UtcNow();
// The local wall clock now, read as if it were UTC.
DateTime LocalNow();
// The local wall-clock reading of a UTC instant.
DateTime ToLocal(DateTime utc);
// A calendar reading; throws std::out_of_range for an invalid date or time.
DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                      Ticks fraction = Ticks::zero());
// The reading written with a pattern of "yyyy", "MM", "dd", "HH", "mm", "ss" and "fff"; every other
// character is copied ("yyyy/MM/dd HH:mm:ss").
std::string ToText(DateTime time, std::string_view pattern);

}  // namespace Time

namespace MD5Util {

using Digest = std::array<uint8_t, 16>;
// The MD5 digest of the text's bytes (UTF-8, as every text here); none for an empty text.
std::optional<Digest> MD5Byte(std::string_view input);

}  // namespace MD5Util

}  // namespace zentrapix::GameUtil
