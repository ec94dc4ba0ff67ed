/*
 * Drives the settings dialog through taps on the running game and compares each switch in two
 * places: the stored state behind it and the On and Off nodes on screen. The fixture launches to
 * the home screen, opens the dialog from its button and steps through the entrance animation
 * before a test touches a row. The states have different owners (audio manager, shake helper, game
 * data, prefs), so the tests read them back from the owner, never from the dialog. Closing and
 * reopening is covered too, with a state changed in between.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "HomeScreensFixture.h"
#include "app/AutoToggle.h"
#include "app/SettingContext.h"
#include "app/SettingView.h"
#include "data/PrefsManager.h"
#include "gameplay/GameDataManager.h"
#include "ui/ShakeUtils.h"
#include "ui/velmor/AudioManager.h"

namespace {

using namespace zentrapix;
using home_test::HomeScreensTest;

// The settings dialog over the home screen, with the real save file behind it.
class SettingViewTest : public HomeScreensTest {
  protected:
    // Fills the slot before any test body runs, so GetValue and ManualySave below work on real
    // storage.
    SettingViewTest() { Services().prefsManager = std::make_unique<PrefsManager>(); }

    const UIType& Setting() { return UIType::SettingView(); }
    // A failed ASSERT_ leaves only this helper, which must return void for the macros to compile.
    void OpenSettings() {
        ASSERT_TRUE(LaunchToHomeScreen());
        ASSERT_TRUE(TapField(UIType::HomeView(), "settingBtn"));
        ASSERT_EQ(TopView(), "SettingView");
        Step(FramesFor(ViewOf<SettingView>(Setting()).GetAnimationLength("OnEnter")));
    }
    engine::Node& Row(const std::string& name) { return At(Setting(), "Panel/Rows/" + name); }
    // The row shows its on look, its off look, or something inconsistent.
    std::string Look(const std::string& name) {
        const bool on = IsShown(At(Setting(), "Panel/Rows/" + name + "/On"));
        const bool off = IsShown(At(Setting(), "Panel/Rows/" + name + "/Off"));
        // Equal flags mean both nodes are shown or both hidden; the third text then fails a
        // comparison with "on" or "off" and says why.
        return on == off ? "both or neither" : on ? "on" : "off";
    }
    // Reads the file anew on each call; a file that can't be opened gives an empty text.
    std::string SaveFile() {
        std::ifstream file(dataDir.File(PrefsManager::FILE_NAME));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(SettingViewTest, EachRowFlipsItsOwnSwitchAndShowsIt) {
    struct Case {
        const char* row;
        AutoToggle::Type type;
        std::function<bool()> storedOn;
    };
    // Each predicate answers "is it on". The mute flags and enable_push are stored the other way
    // round, hence the negations; a missing enable_push reads as false, so push starts on.
    const Case cases[] = {
        {"SoundRow", AutoToggle::Type::SoundEffect, [] { return !velmor::AudioManager::IsMuted(); }},
        {"MusicRow", AutoToggle::Type::Music, [] { return !velmor::AudioManager::IsMusicMuted(); }},
        {"ShockRow", AutoToggle::Type::Shock, [] { return ShakeUtils::Instance()->IsEnable(); }},
        {"PushRow", AutoToggle::Type::Push,
         [] { return !PrefsManager::GetValue<bool>("enable_push", false); }},
    };
    OpenSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_EQ(Row(c.row).GetComponent<AutoToggle>()->type, c.type);
        EXPECT_TRUE(c.storedOn()) << "everything starts on";
        EXPECT_EQ(Look(c.row), "on");

        // Two taps, off and on again, so a switch that only works in one direction fails here.
        ASSERT_TRUE(Tap(Row(c.row)));
        EXPECT_FALSE(c.storedOn());
        EXPECT_EQ(Look(c.row), "off");
        ASSERT_TRUE(Tap(Row(c.row)));
        EXPECT_TRUE(c.storedOn());
        EXPECT_EQ(Look(c.row), "on");
    }
}

TEST_F(SettingViewTest, SwitchingNotificationsOffStoresTrueUnderEnablePush) {
    OpenSettings();
    ASSERT_TRUE(Tap(Row("PushRow")));
    EXPECT_EQ(PrefsManager::GetValue<bool>("enable_push"), true);
    // The save must come before the file is read. In the file the bool appears as the number 1.
    ASSERT_TRUE(Services().prefsManager->ManualySave());
    EXPECT_THAT(SaveFile(), testing::HasSubstr(R"({"Key":"enable_push","Value":1})"));
}

TEST_F(SettingViewTest, SoundEffectsSwitchTheBoardSoundsTooAndVibrationOnPulsesOnce) {
    GameDataManager& gameData = *GameDataManager::Instance();
    OpenSettings();
    ASSERT_TRUE(gameData.m_Audio);
    ASSERT_TRUE(Tap(Row("SoundRow")));
    EXPECT_FALSE(gameData.m_Audio) << "the board's sounds follow the switch";
    // The default of 1 makes a missing key fail: 0 can only come from a stored value.
    EXPECT_EQ(Eng().Prefs().GetInt(GameDataManager::AUDIO, 1), 0) << "and it is kept for the next run";

    ASSERT_TRUE(Tap(Row("ShockRow")));  // off: no pulse
    // Counted after vibration went off, so the difference of one belongs to the second tap alone.
    const int pulses = Eng().GetDevice().VibrationCount();
    ASSERT_TRUE(Tap(Row("ShockRow")));
    EXPECT_EQ(Eng().GetDevice().VibrationCount(), pulses + 1) << "turning vibration on is felt at once";
}

TEST_F(SettingViewTest, TheCloseButtonPlaysTheExitAndAReopeningShowsTheStoredStates) {
    OpenSettings();
    ASSERT_TRUE(TapField(Setting(), "mCloseBtn"));
    EXPECT_TRUE(Shown(Setting())) << "the exit animation plays on screen";
    // The dialog leaves the view stack at once, while its node stays visible until the exit
    // animation ends.
    EXPECT_EQ(TopView(), "HomeView");
    Step(FramesFor(ViewOf<SettingView>(Setting()).GetExitAnimationLength()));
    EXPECT_FALSE(Shown(Setting()));

    // Changed elsewhere (the pause screen has the same switches) while the dialog was closed.
    velmor::AudioManager::SetMusicMuted(true);
    // Tapped directly, since OpenSettings would launch the game again.
    ASSERT_TRUE(TapField(UIType::HomeView(), "settingBtn"));
    EXPECT_EQ(Look("MusicRow"), "off");
    EXPECT_EQ(Look("SoundRow"), "on");
}

}  // namespace
