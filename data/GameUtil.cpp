/*
 * Gathers the game's general helpers: identifiers, stream copying, text formatting, JSON building,
 * guarded callbacks, time conversion and MD5. Most stand alone, but the formatting calls all end
 * in FormatComposite, and the time functions share one unit, ticks of 100 ns counted from the Unix
 * epoch. Current time enters through UtcNow, from which local time and the timestamps are derived.
 * The device helper is the one piece of state kept here, and it can be replaced while the program
 * runs.
 */
#include "data/GameUtil.h"

#include <cxxabi.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <ctime>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>

#include "data/DesktopDeviceHelper.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"

namespace zentrapix::GameUtil {
namespace {

// The static is built on first use, so the getter and the setter work on the same slot whatever
// the start-up order.
std::unique_ptr<IDeviceHelper>& DeviceHelperSlot() {
    static std::unique_ptr<IDeviceHelper> helper = std::make_unique<DesktopDeviceHelper>();
    return helper;
}

// .NET-style ticks: 100 ns units since 0001-01-01, the form install identifiers have always used.
constexpr int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;

// n / d rounded to the nearest integer, halves to the even neighbour (d > 0).
int64_t DivideRoundingHalfToEven(int64_t n, int64_t d) {
    // Division truncates toward zero, so a negative remainder is first turned into a floor result.
    // For -7 / 2 the quotient -3 and remainder -1 become -4 and 1; that is an exact half and -4 is
    // even, so the answer stays -4.
    int64_t quotient = n / d;
    int64_t remainder = n % d;
    if (remainder < 0) {
        remainder += d;
        --quotient;
    }
    if (2 * remainder > d || (2 * remainder == d && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

}  // namespace

engine::Vec2 ScaleVector(engine::Vec2 origin, engine::Vec2 scale) {
    return engine::Vec2::Scale(origin, scale);
}

engine::Rect GetSafeArea() {
    const engine::Device& device = engine::Engine::Instance().GetDevice();
    // The whole screen counts as safe, with no margins taken off.
    return {0, 0, static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight())};
}

float GetScaleFactor() {
    return 1.0f;
}

std::string GetUUID() {
    std::array<uint8_t, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("GetUUID: the random source failed");
    // Only the upper four bits are replaced, so 0xAB becomes 0x4B and the lower half stays random.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    // Here the top two bits are fixed to 10, so 0xFF becomes 0xBF.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits: 32 digits
        // and 4 dashes, the 36 characters reserved above.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 15];
    }
    return text;
}

std::string GetDeviceIdfa() {
    // The offset moves the count from 1970 to the year 1. Because a fresh UUID and the current
    // time go into the text, each call gives a new identifier; a caller that needs a lasting one
    // must store it.
    const int64_t ticks = Time::UtcNow().time_since_epoch().count() + kTicksAtUnixEpoch;
    return engine::Engine::Instance().GetDevice().UniqueId() + GetUUID() + std::to_string(ticks);
}

std::string GetMacAddress() {
    return DeviceHelperSlot()->GetMacAddress();
}

void SetDeviceHelper(std::unique_ptr<IDeviceHelper> helper) {
    // Null brings back the desktop helper, so the slot is not left empty for GetMacAddress to
    // dereference.
    DeviceHelperSlot() = helper ? std::move(helper) : std::make_unique<DesktopDeviceHelper>();
}

bool IsNetworkReachability() {
    return engine::Engine::Instance().GetDevice().Reachability() != engine::NetworkReachability::NotReachable;
}

int64_t CopyStream(std::istream& input, std::ostream& output, int32_t totalLength) {
    constexpr int32_t kChunk = 2000;
    std::array<char, kChunk> buffer{};
    // A length of zero or less means copying until the input ends.
    const bool bounded = totalLength > 0;
    int32_t remaining = totalLength;
    int64_t copied = 0;
    for (;;) {
        // A length of 4500 is read as 2000, 2000 and 500, so nothing past the limit is taken from
        // the input.
        const int32_t ask = bounded ? std::min(remaining, kChunk) : kChunk;
        input.read(buffer.data(), ask);
        const std::streamsize got = input.gcount();
        // A short last read sets the end and fail flags although gcount still holds usable bytes,
        // so only the bad flag is treated as an error.
        if (input.bad())
            throw std::runtime_error("CopyStream: reading the input failed");
        // An input that ends before the requested length is not an error; the returned count is
        // then smaller than the length.
        if (got <= 0)
            break;
        if (!output.write(buffer.data(), got))
            throw std::runtime_error("CopyStream: writing the output failed");
        copied += got;
        if (bounded) {
            remaining -= static_cast<int32_t>(got);
            if (remaining <= 0)
                break;
        }
    }
    // Buffered output may fail only when it is pushed out, so success is reported after the flush.
    if (!output.flush())
        throw std::runtime_error("CopyStream: flushing the output failed");
    return copied;
}

std::string Format(std::string_view format, std::span<const FormatArg> args) {
    return FormatComposite(format, args);
}

std::string Format(std::string_view format, std::span<const std::string> args) {
    // The arguments become texts here, so numeric format strings have no effect on them.
    std::vector<FormatArg> list(args.begin(), args.end());
    return FormatComposite(format, list);
}

std::string ConvertKeyValue2Json(std::span<const std::string> infos) {
    // Keys and values alternate, so an odd count leaves a key without a value and gives an empty
    // string, not an empty object.
    if (infos.empty() || infos.size() % 2 != 0)
        return {};
    // The ordered type keeps the keys as given: "b", "1", "a", "2" gives {"b":"1","a":"2"}.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (size_t i = 0; i < infos.size(); i += 2) {
        // Without this check the later value would silently overwrite the earlier one.
        if (object.contains(infos[i]))
            throw std::invalid_argument("ConvertKeyValue2Json: the key \"" + infos[i] + "\" appears twice");
        object[infos[i]] = infos[i + 1];
    }
    // An indent of -1 keeps the text on one line; invalid UTF-8 is replaced with U+FFFD where the
    // default handling would throw.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string ConvertKeyValue2Json(std::initializer_list<std::string_view> infos) {
    // The views are copied into strings because the other overload needs a span of std::string.
    const std::vector<std::string> texts(infos.begin(), infos.end());
    return ConvertKeyValue2Json(std::span<const std::string>(texts));
}

void TryCatchAction(const std::function<void()>& callback,
                    const std::function<void(const std::string&)>& failCallBack) {
    if (!callback)
        return;
    // Declared outside the try block so that the text outlives the handler and can reach the
    // failure callback.
    std::string message;
    try {
        callback();
        return;
    } catch (...) {
        const detail::CaughtException caught = detail::DescribeCurrentException();
        engine::Log::Error(Format("TryCatchAction Exception (callback)  , error : {0} , stackTrace: {1} .",
                                  caught.message, caught.typeName));
        message = caught.message;
    }
    // Outside the handler, so that a failure handler that throws is not reported as the callback's.
    if (failCallBack)
        failCallBack(message);
}

namespace detail {

CaughtException DescribeCurrentException() {
    try {
        // Rethrows the exception being handled in order to sort it by type. This works only while
        // a handler is active; called anywhere else, the bare throw ends the program.
        throw;
    } catch (const std::exception& e) {
        // typeid on the reference gives the dynamic type, so a thrown std::runtime_error is named
        // as such and not as std::exception.
        return {e.what(), TypeName(typeid(e))};
    } catch (...) {
        // A thrown value outside std::exception carries no message, but its type can still be
        // named: throwing 5 reports "int".
        const std::type_info* type = abi::__cxa_current_exception_type();
        return {"unknown exception", type ? TypeName(*type) : "unknown"};
    }
}

std::string TypeName(const std::type_info& type) {
    // Demangling would spell out the full template name of the string type, so it gets its short
    // name here.
    if (type == typeid(std::string))
        return "std::string";
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must be released with free,
    // not delete.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // If demangling fails, the raw type name is returned.
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void LogTypedFailure(const std::string& resultType, const CaughtException& caught) {
    engine::Log::Error(
        Format("TryCatchAction Exception <T: '{0}' >(callback)  , error : {1} , stackTrace: {2} .",
               resultType, caught.message, caught.typeName));
}

}  // namespace detail

namespace Time {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::seconds;

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerMillisecond = 10'000;
// The reach of a DateTime: 0001-01-01 00:00:00 to 9999-12-31 23:59:59.9999999, in Unix seconds.
constexpr int64_t kFirstSecond = -62'135'596'800;
constexpr int64_t kLastSecond = 253'402'300'799;

}  // namespace

DateTime GetDateTimeByTimeStamp(int64_t timeStamp, bool isMilliseconds) {
    const int64_t first = isMilliseconds ? kFirstSecond * 1000 : kFirstSecond;
    // In milliseconds the last second runs on to its 999th millisecond.
    const int64_t last = isMilliseconds ? kLastSecond * 1000 + 999 : kLastSecond;
    // Checking the range first also keeps the multiplication below within 64 bits: the largest
    // second times 10,000,000 is about 2.5e18, under the limit of about 9.2e18.
    if (timeStamp < first || timeStamp > last)
        throw std::out_of_range("GetDateTimeByTimeStamp: " + std::to_string(timeStamp) +
                                (isMilliseconds ? " ms" : " s") + " is outside the years 1 to 9999");
    return DateTime(Ticks(timeStamp * (isMilliseconds ? kTicksPerMillisecond : kTicksPerSecond)));
}

int64_t GetTimeStampByDateTime(DateTime time) {
    // Halves go to the even second: 1.5 s gives 2, and 2.5 s gives 2 as well.
    return DivideRoundingHalfToEven(time.time_since_epoch().count(), kTicksPerSecond);
}

int64_t GetTimeStampByUtcNow() {
    return GetTimeStampByDateTime(UtcNow());
}

int64_t GetMillisecondsByUtcNow() {
    return DivideRoundingHalfToEven(UtcNow().time_since_epoch().count(), kTicksPerMillisecond);
}

DateTime UtcNow() {
    // Floor drops any part finer than a tick and rounds down for times before 1970 too.
    return floor<Ticks>(std::chrono::system_clock::now());
}

DateTime LocalNow() {
    return ToLocal(UtcNow());
}

DateTime ToLocal(DateTime utc) {
    // Floor, unlike a truncating cast, keeps an instant before 1970 within its own second.
    const std::time_t instant = static_cast<std::time_t>(floor<seconds>(utc).time_since_epoch().count());
    std::tm local{};
    if (!localtime_r(&instant, &local))
        return utc;
    // The offset is the one valid at that instant, including daylight saving. The result is a
    // shifted clock reading with no zone attached, so turning it into a timestamp would be off by
    // that offset.
    return utc + seconds(local.tm_gmtoff);
}

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second, Ticks fraction) {
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // The ok() test refuses dates that do not exist, such as 30 February; second 60 is refused
    // too, so leap seconds cannot be expressed.
    if (year < 1 || year > 9999 || month < 1 || day < 1 || !date.ok() || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59 || fraction < Ticks::zero() ||
        fraction >= seconds(1))
        throw std::out_of_range("MakeDateTime: not a valid date and time");
    return DateTime(std::chrono::sys_days(date)) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           seconds(second) + fraction;
}

std::string ToText(DateTime time, std::string_view pattern) {
    // Flooring to midnight keeps the time of day non-negative even for dates before 1970.
    const auto day = floor<days>(time);
    const std::chrono::year_month_day date(day);
    const int64_t ticksOfDay = (time - day).count();
    // For 13:05:09 this is 47109: 47109 / 3600 gives 13, 47109 / 60 % 60 gives 5 and 47109 % 60
    // gives 9.
    const int64_t secondOfDay = ticksOfDay / kTicksPerSecond;
    const auto twoDigits = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    const struct {
        std::string_view token;
        std::string text;
    } fields[] = {
        {"yyyy", Format("{0:D4}", static_cast<int>(date.year()))},
        {"MM", twoDigits(static_cast<unsigned>(date.month()))},
        {"dd", twoDigits(static_cast<unsigned>(date.day()))},
        {"HH", twoDigits(secondOfDay / 3600)},
        {"mm", twoDigits(secondOfDay / 60 % 60)},
        {"ss", twoDigits(secondOfDay % 60)},
        {"fff", Format("{0:D3}", ticksOfDay % kTicksPerSecond / kTicksPerMillisecond)},
    };
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        bool matched = false;
        for (const auto& field : fields) {
            // Tokens are case-sensitive, so "MM" is the month and "mm" the minute. Text that
            // matches no token is copied one character at a time, and there is no way to escape a
            // token.
            if (pattern.substr(i).starts_with(field.token)) {
                out += field.text;
                i += field.token.size();
                matched = true;
                break;
            }
        }
        if (!matched)
            out += pattern[i++];
    }
    return out;
}

}  // namespace Time

namespace MD5Util {

std::optional<Digest> MD5Byte(std::string_view input) {
    // Empty input gives no value instead of the digest of zero bytes, so callers must test the
    // result before using it.
    if (input.empty())
        return std::nullopt;
    Digest digest{};
    unsigned int size = 0;
    if (EVP_Digest(input.data(), input.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 ||
        size != digest.size())
        throw std::runtime_error("MD5Byte: the digest failed");
    return digest;
}

}  // namespace MD5Util

}  // namespace zentrapix::GameUtil
