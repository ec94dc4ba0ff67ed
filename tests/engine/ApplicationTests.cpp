/*
 * Tests the application's outer events: going to the background and quitting, injected input, the
 * simulated device, and ending by signal. Most tests call the engine directly through the fixture;
 * the last one starts the built game as a separate process and judges it by its exit code and log
 * file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "support/EngineFixture.h"

namespace {

// Records the callbacks as words in one list, so a test can compare their order as well as their
// number.
struct AppListener : engine::Component {
    std::vector<std::string> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { calls.push_back("quit"); }
};

class ApplicationTest : public testing_support::EngineTest {};

TEST_F(ApplicationTest, BackgroundForegroundAndQuitReachLiveComponentsAndSave) {
    auto& listener = ActiveScene().CreateNode("l").AddComponent<AppListener>();
    auto& asleep = ActiveScene().CreateNode("off").AddComponent<AppListener>();
    // Makes this listener the counter-example: its node is inactive, so no callback may reach it.
    asleep.GetNode().SetActive(false);
    Step();

    // Gives the preferences something to save before the background event.
    Eng().Prefs().SetInt("progress", 3);
    Eng().NotifyBackground(true);
    EXPECT_TRUE(Eng().App().IsBackground());
    EXPECT_TRUE(std::filesystem::exists(dataDir.File("PlayerPrefs.json"))) << "going to the background saves";
    Eng().NotifyBackground(true);  // a second hide changes nothing
    Eng().NotifyBackground(false);
    Eng().NotifyQuit();
    Eng().NotifyQuit();
    // Focus is lost before the pause and regained after the resume. The repeated background and
    // quit calls add no entries.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
    EXPECT_TRUE(asleep.calls.empty());
}

TEST_F(ApplicationTest, InjectedInputIsSeenFromTheNextFrame) {
    auto& injector = Eng().Injector();
    injector.Press({100, 200});
    // The press is only queued so far; the following Step makes it visible.
    EXPECT_FALSE(Eng().GetInput().PointerHeld());
    Step();
    const auto& input = Eng().GetInput();
    EXPECT_TRUE(input.PointerPressedThisFrame());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), (engine::Vec2{100, 200}));
    injector.Move({150, 260});
    injector.Release({150, 260});
    injector.Tap(engine::Key::Escape);
    injector.Type("你好");
    Step();
    EXPECT_TRUE(input.PointerReleasedThisFrame());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_TRUE(input.GetKeyDown(engine::Key::Escape));
    EXPECT_EQ(input.TextThisFrame(), "你好");
    // The four injector calls arrive as five events in the same frame.
    EXPECT_EQ(input.EventsThisFrame().size(), 5u);
    // With nothing new injected, the states that last a single frame must clear.
    Step();
    EXPECT_FALSE(input.GetKeyDown(engine::Key::Escape));
    EXPECT_FALSE(input.PointerReleasedThisFrame());
}

TEST_F(ApplicationTest, DeviceIdIsStableAndPresetsSimulatePhones) {
    const std::string id = Eng().GetDevice().UniqueId();
    EXPECT_EQ(id.size(), 32u);
    // The id has to outlive the engine that first produced it.
    Restart();
    EXPECT_EQ(Eng().GetDevice().UniqueId(), id);

    auto& device = Eng().GetDevice();
    EXPECT_TRUE(device.SelectPreset("notch126"));
    EXPECT_EQ(device.ScreenHeight(), 2436);
    EXPECT_LT(device.SafeArea().height, device.ScreenHeight());
    EXPECT_FALSE(device.SelectPreset("nokia3310"));
    EXPECT_EQ(device.ScreenHeight(), 2436) << "an unknown preset keeps the current one";
    device.Vibrate();
    EXPECT_EQ(device.VibrationCount(), 1);
}

TEST(ApplicationSignals, TerminationQuitsCleanlyAndLogsTheQuit) {
    testing_support::TempDir data;
    // timeout sends SIGTERM after a second; --preserve-status reports the game's own exit code.
    const std::string command = "timeout --preserve-status -s TERM 1 " + std::string(ZENTRAPIX_BINARY_DIR) +
                                "/zentrapix --headless --data-dir " + data.Str() + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // system returns a wait status, and WEXITSTATUS is meaningful only after a normal exit, so
    // this has to be asserted first.
    ASSERT_TRUE(WIFEXITED(status));
    // Zero shows that the game handled the signal; a process killed by SIGTERM would give 143 (128
    // + 15).
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream log(data.File("log.txt"));
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("Application quitting"), std::string::npos);
}

}  // namespace
