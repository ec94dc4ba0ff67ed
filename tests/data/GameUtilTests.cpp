/*
 * Covers the GameUtil helpers one group at a time: stream copying, key-value JSON, guarded
 * callbacks, identifiers and hashes, and device queries. CountingSource records the read requests,
 * so the copy tests can check chunk sizes as well as content. The guarded-call fixture collects
 * error lines through the process-wide log observer and has to remove it again. The device helper
 * is shared in the same way, so the test that swaps it puts the default back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DesktopDeviceHelper.h"
#include "data/GameUtil.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace zentrapix {
namespace {

// An input that records how many bytes each read asked for and got.
class CountingSource : public std::streambuf {
  public:
    // No get area is ever set up, so each read from the stream reaches one of the overrides below
    // and m_Position is the sole record of progress.
    explicit CountingSource(std::string data) : m_Data(std::move(data)) {}

    // Both lists get one entry per block read. They differ where the data runs out: a request for
    // 2000 with 1000 bytes left records 2000 here and 1000 in delivered.
    std::vector<std::streamsize> asked;
    std::vector<std::streamsize> delivered;

  protected:
    std::streamsize xsgetn(char* out, std::streamsize count) override {
        // Limits the count to what is left. At the end this gives 0, which the stream takes as end
        // of input.
        const auto n =
            std::min<std::streamsize>(count, static_cast<std::streamsize>(m_Data.size() - m_Position));
        std::copy_n(m_Data.data() + m_Position, n, out);
        m_Position += static_cast<size_t>(n);
        asked.push_back(count);
        delivered.push_back(n);
        return n;
    }
    // Looks at the next byte without consuming it. The conversion through to_int_type keeps a byte
    // of 0xff apart from eof.
    int_type underflow() override {
        return m_Position < m_Data.size() ? traits_type::to_int_type(m_Data[m_Position]) : traits_type::eof();
    }
    // Consumes one byte. The inherited version would step through the get area, which does not
    // exist here, so single reads need this override.
    int_type uflow() override {
        return m_Position < m_Data.size() ? traits_type::to_int_type(m_Data[m_Position++])
                                          : traits_type::eof();
    }

  private:
    std::string m_Data;
    size_t m_Position = 0;
};

// Makes test data whose content depends on the position. Offset 0 holds 0, while offset 2000 holds
// the low eight bits of 14000 + 7, which is 183, so a chunk that is repeated, skipped or swapped
// changes the result.
std::string Bytes(size_t size) {
    std::string data(size, '\0');
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<char>(i * 7 + i / 251);
    return data;
}

TEST(GameUtilCopyStream, CopiesToTheEndInWholeChunks) {
    const std::string data = Bytes(5000);
    CountingSource source(data);
    std::istream input(&source);
    std::ostringstream output;
    // A length of -1 means no limit: the copy runs until the input ends and returns the number of
    // bytes it moved.
    EXPECT_EQ(GameUtil::CopyStream(input, output, -1), 5000);
    EXPECT_EQ(output.str(), data);
    // 5000 bytes take three requests of 2000. The third delivers only 1000, and that short read
    // ends the copy without a fourth request.
    EXPECT_EQ(source.asked, (std::vector<std::streamsize>{2000, 2000, 2000}));
    EXPECT_EQ(source.delivered, (std::vector<std::streamsize>{2000, 2000, 1000}));
}

TEST(GameUtilCopyStream, ABoundedCopyStopsExactlyAtItsLength) {
    const std::string data = Bytes(6000);
    struct Case {
        int32_t totalLength;
        std::vector<std::streamsize> asked;
    };
    // The last request shrinks to what is still wanted: 2500 becomes 2000 and then 500. A length
    // of exactly 2000 must not lead to a second request.
    for (const Case& c : {Case{2500, {2000, 500}}, Case{2000, {2000}}, Case{100, {100}}}) {
        CountingSource source(data);
        std::istream input(&source);
        std::ostringstream output;
        EXPECT_EQ(GameUtil::CopyStream(input, output, c.totalLength), c.totalLength);
        EXPECT_EQ(output.str(), data.substr(0, static_cast<size_t>(c.totalLength)));
        EXPECT_EQ(source.asked, c.asked) << c.totalLength;
        // Nothing past the length was consumed: the input goes on where the copy stopped.
        EXPECT_EQ(input.get(), static_cast<unsigned char>(data[static_cast<size_t>(c.totalLength)]));
    }
}

TEST(GameUtilCopyStream, ShortInputsAndFailingOutputs) {
    {
        std::istringstream input(Bytes(300));
        std::ostringstream output;
        // The length is an upper limit, so an input that is too short is no error and the return
        // value tells how much arrived.
        EXPECT_EQ(GameUtil::CopyStream(input, output, 2500), 300);  // the input ended first
        std::istringstream empty;
        EXPECT_EQ(GameUtil::CopyStream(empty, output, 0), 0);
    }
    std::istringstream input(Bytes(10));
    std::ostringstream broken;
    // A stream does not throw by default when its state goes bad, so the exception expected below
    // has to come from CopyStream noticing the failed output.
    broken.setstate(std::ios::badbit);
    EXPECT_THROW(GameUtil::CopyStream(input, broken, -1), std::runtime_error);
}

TEST(GameUtilKeyValueJson, BuildsAnObjectOfTextsInOrder) {
    EXPECT_EQ(GameUtil::ConvertKeyValue2Json({"a", "1", "b", "x"}), R"({"a":"1","b":"x"})");
    // posY stays ahead of posX, so the pairs keep the order given and are not sorted. Quotes and
    // backslashes are escaped, while text outside ASCII passes unchanged.
    EXPECT_EQ(GameUtil::ConvertKeyValue2Json({"posY", "12", "posX", "3", "note", "引号\"和\\"}),
              R"({"posY":"12","posX":"3","note":"引号\"和\\"})");
    EXPECT_EQ(GameUtil::ConvertKeyValue2Json(std::vector<std::string>{}), "");
    // A key without a value makes the whole result empty; the complete pair before it is not
    // returned by itself.
    EXPECT_EQ(GameUtil::ConvertKeyValue2Json({"a", "1", "b"}), "");
    // A repeated key is refused with an exception. Neither of its values silently wins.
    EXPECT_THROW(GameUtil::ConvertKeyValue2Json({"a", "1", "b", "2", "a", "3"}), std::invalid_argument);
}

class GameUtilGuardedCall : public ::testing::Test {
  protected:
    GameUtilGuardedCall() {
        // The observer holds a pointer to this fixture. It copies each line into a string, because
        // a string_view need not outlive the call.
        engine::Log::SetObserver([this](engine::Log::Level level, std::string_view line) {
            if (level == engine::Log::Level::Error)
                errors.emplace_back(line);
        });
    }
    // Must run before the fixture is gone, or a later log line would reach a destroyed object.
    ~GameUtilGuardedCall() override { engine::Log::SetObserver(nullptr); }

    std::vector<std::string> errors;
};

TEST_F(GameUtilGuardedCall, LogsTheFailureAndHandsItsMessageOn) {
    std::vector<std::string> failures;
    GameUtil::TryCatchAction([] { throw std::runtime_error("boom"); },
                             [&](const std::string& message) { failures.push_back(message); });
    // An int carries no message, so the log says "unknown exception" and names the type instead.
    // No failure handler is passed here, which is why failures holds only "boom".
    GameUtil::TryCatchAction([] { throw 42; });
    EXPECT_EQ(failures, std::vector<std::string>{"boom"});
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "TryCatchAction Exception (callback)  , error : boom , stackTrace: std::runtime_error .",
                  "TryCatchAction Exception (callback)  , error : unknown exception , stackTrace: int .",
              }));
}

TEST_F(GameUtilGuardedCall, TypedCallsGiveTheValueOrTheDefault) {
    EXPECT_TRUE(GameUtil::TryCatchAction<bool>([] { return true; }));
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // to return void.
    EXPECT_FALSE(GameUtil::TryCatchAction<bool>([]() -> bool { throw std::logic_error("no plugin"); }));
    EXPECT_EQ(GameUtil::TryCatchAction<std::string>([]() -> std::string { throw std::out_of_range("gone"); }),
              "");
    // An empty callback also gives the default value, but it is no failure: the log below has two
    // lines, one for each exception.
    EXPECT_EQ(GameUtil::TryCatchAction<int>({}), 0);
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "TryCatchAction Exception <T: 'bool' >(callback)  , error : no plugin , stackTrace: "
                  "std::logic_error .",
                  "TryCatchAction Exception <T: 'std::string' >(callback)  , error : gone , stackTrace: "
                  "std::out_of_range .",
              }));
}

TEST_F(GameUtilGuardedCall, EmptyCallbacksAndSuccessesLogNothing) {
    bool failed = false;
    // An empty action is skipped without calling the failure handler. Both calls share the one
    // flag, so either of them could set it.
    GameUtil::TryCatchAction({}, [&](const std::string&) { failed = true; });
    int runs = 0;
    GameUtil::TryCatchAction([&] { ++runs; }, [&](const std::string&) { failed = true; });
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(errors.empty());
}

TEST(GameUtilIdentifiers, UUIDsAreFreshLowerCaseGuids) {
    // The fixed 4 marks a random UUID and the [89ab] digit its variant. The other digits are free,
    // but must be lower case.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::vector<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        const std::string id = GameUtil::GetUUID();
        EXPECT_TRUE(std::regex_match(id, guid)) << id;
        seen.push_back(id);
    }
    // Sorting puts equal texts side by side, so adjacent_find sees any duplicate among the 64.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

TEST(GameUtilIdentifiers, MD5OfTheTextBytes) {
    // Writes each byte as two lower-case digits with a leading zero, so the 16 bytes of a digest
    // always give 32 characters.
    const auto hex = [](const GameUtil::MD5Util::Digest& digest) {
        std::string text;
        for (uint8_t b : digest)
            text += GameUtil::Format("{0:x2}", b);
        return text;
    };
    EXPECT_EQ(hex(*GameUtil::MD5Util::MD5Byte("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(hex(*GameUtil::MD5Util::MD5Byte("用户")), "1fd02a90c38333badc226309fea6fecb");
    // Empty text gives no digest at all, although MD5 is defined for zero bytes. Callers have to
    // test the result before using it.
    EXPECT_FALSE(GameUtil::MD5Util::MD5Byte(""));
}

class GameUtilDevice : public testing_support::EngineTest {};

TEST_F(GameUtilDevice, DeviceIdfaIsTheDeviceIdAGuidAndTheTicksOfNow) {
    const std::string& deviceId = Eng().GetDevice().UniqueId();
    // Moves the current time onto the scale used at the end of the identifier. Since it is read
    // first, the ticks found later can't be smaller.
    const int64_t before = (GameUtil::Time::UtcNow().time_since_epoch().count()) + 621'355'968'000'000'000;
    const std::string first = GameUtil::GetDeviceIdfa();
    const std::string second = GameUtil::GetDeviceIdfa();
    // The fresh GUID keeps two calls apart even if both fall on the same tick.
    EXPECT_NE(first, second);
    // The three parts are joined without separators, so they are cut out by length. Stopping on a
    // wrong prefix also keeps the next substr from starting past the end.
    ASSERT_EQ(first.substr(0, deviceId.size()), deviceId);
    // A GUID is 36 characters long: 32 hex digits and 4 hyphens.
    const std::string guid = first.substr(deviceId.size(), 36);
    EXPECT_TRUE(std::regex_match(guid, std::regex("[0-9a-f-]{36}"))) << guid;
    const std::string ticks = first.substr(deviceId.size() + 36);
    // Has to hold before stoll, which throws on text that does not start with a number.
    ASSERT_TRUE(std::regex_match(ticks, std::regex("[0-9]{18,19}"))) << ticks;
    EXPECT_GE(std::stoll(ticks), before);
}

TEST_F(GameUtilDevice, ScreenAndNetworkComeFromTheDevice) {
    ASSERT_TRUE(Eng().GetDevice().SelectPreset("notch126"));
    EXPECT_EQ(GameUtil::GetSafeArea(),
              (engine::Rect{0, 0, 1125, 2436}));  // the whole screen, cut-out included
    EXPECT_EQ(GameUtil::GetScaleFactor(), 1.0f);
    // Scales each axis by itself: 2 * 4 = 8 and 3 * -0.5 = -1.5.
    EXPECT_EQ(GameUtil::ScaleVector({2, 3}, {4, -0.5f}), (engine::Vec2{8, -1.5f}));
    using engine::NetworkReachability;
    // Mobile data counts as connected just as a local network does; only NotReachable gives false.
    for (auto [reach, expected] : {std::pair{NetworkReachability::NotReachable, false},
                                   std::pair{NetworkReachability::ReachableViaCarrierDataNetwork, true},
                                   std::pair{NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
        Eng().GetDevice().SetReachability(reach);
        EXPECT_EQ(GameUtil::IsNetworkReachability(), expected);
    }
}

TEST(GameUtilDeviceHelper, DesktopHelperReadsTheFirstRealAdapter) {
    testing_support::TempDir net;
    // Lays out one directory per adapter with an address file in it. The line ends with a newline,
    // which the helper must leave out of its result.
    const auto adapter = [&](const std::string& name, const std::string& address) {
        std::filesystem::create_directories(net.Path() / name);
        std::ofstream(net.Path() / name / "address") << address << "\n";
    };
    EXPECT_EQ(DesktopDeviceHelper(net.Path()).GetMacAddress(), "");
    adapter("lo", "00:00:00:00:00:00");
    adapter("eth0", "00:00:00:00:00:00");
    adapter("wlan0", "bb:bb:bb:bb:bb:bb");
    adapter("eth1", "aa:01:02:03:04:05");
    // eth1 is chosen although wlan0 was created earlier. By name eth0 comes first but is passed
    // over for its all-zero address, and eth1 comes before wlan0.
    EXPECT_EQ(DesktopDeviceHelper(net.Path()).GetMacAddress(), "aa:01:02:03:04:05");
    // A directory that does not exist gives the same empty text as one without adapters, not an
    // exception.
    EXPECT_EQ(DesktopDeviceHelper(net.Path() / "missing").GetMacAddress(), "");
}

TEST(GameUtilDeviceHelper, GetMacAddressAsksTheInstalledHelper) {
    struct FakeHelper : IDeviceHelper {
        std::string GetMacAddress() override { throw std::runtime_error("plugin missing"); }
    };
    GameUtil::SetDeviceHelper(std::make_unique<FakeHelper>());
    // The exception thrown by the helper ends here as an empty string, the default value for the
    // type.
    EXPECT_EQ(GameUtil::TryCatchAction<std::string>([] { return GameUtil::GetMacAddress(); }), "");
    GameUtil::SetDeviceHelper(nullptr);  // back to the desktop helper
    // The real address depends on the machine, so the test checks only that the call returns.
    EXPECT_NO_THROW(GameUtil::GetMacAddress());
}

}  // namespace
}  // namespace zentrapix
