#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/LocalGlobalSetting.h"
#include "support/EngineFixture.h"

namespace {

using zentrapix::LocalGlobalSetting;

class LocalGlobalSettingTest : public testing_support::EngineTest {};

TEST_F(LocalGlobalSettingTest, TheScaleFactorIsReadOncePerEngineRun) {
    EXPECT_FLOAT_EQ(LocalGlobalSetting::AppScaleFactor(), 1.0f);  // the default 1080 x 1920 screen

    // Cached for the rest of the run, as the layout was built with it.
    ASSERT_TRUE(Eng().GetDevice().SelectPreset("tablet"));
    EXPECT_FLOAT_EQ(LocalGlobalSetting::AppScaleFactor(), 1.0f);

    // A new run reads its own screen: 1536 x 2048 fits the layout at 2048 / 1920.
    Restart();
    ASSERT_TRUE(Eng().GetDevice().SelectPreset("tablet"));
    EXPECT_FLOAT_EQ(LocalGlobalSetting::AppScaleFactor(), 2048.0f / 1920.0f);
}

TEST(LocalGlobalSettings, TheFeedbackAddressIsASettingOfTheBuild) {
    ::unsetenv("ZENTRAPIX_FEEDBACK_EMAIL");
    EXPECT_EQ(LocalGlobalSetting::EAMIL_FEEFBACE_DIR(), LocalGlobalSetting::DEFAULT_FEEDBACK_EMAIL);
    ::setenv("ZENTRAPIX_FEEDBACK_EMAIL", "help@example.org", 1);
    EXPECT_EQ(LocalGlobalSetting::EAMIL_FEEFBACE_DIR(), "help@example.org");
    ::setenv("ZENTRAPIX_FEEDBACK_EMAIL", "", 1);
    EXPECT_EQ(LocalGlobalSetting::EAMIL_FEEFBACE_DIR(), LocalGlobalSetting::DEFAULT_FEEDBACK_EMAIL);
    ::unsetenv("ZENTRAPIX_FEEDBACK_EMAIL");
}

TEST(LocalGlobalSettings, WithoutAnEngineTheScaleIsOne) {
    EXPECT_FLOAT_EQ(LocalGlobalSetting::AppScaleFactor(), 1.0f);
}

}  // namespace
