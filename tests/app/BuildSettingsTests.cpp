/*
 * Checks how settings from a shipped JSON file, an override file and the process environment are
 * merged, and how an installed set becomes the one the program reads. The loading cases write
 * their JSON into a temporary directory held by the fixture. Environment variables and installed
 * settings belong to the whole process, so they are undone explicitly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/BuildSettings.h"
#include "support/TempDir.h"

namespace {

using zentrapix::BuildSettings;

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class BuildSettingsTest : public testing::Test {
  protected:
    // Runs even when an assertion ended the case early; a variable left set would override
    // SERVER_URL in any later load in this process.
    ~BuildSettingsTest() override { unsetenv("ZENTRAPIX_SERVER_URL"); }
    testing_support::TempDir dir;
};

TEST_F(BuildSettingsTest, OverrideFileBeatsShippedFileAndEnvironmentBeatsBoth) {
    // SERVER_URL also comes from the environment, AD_ID from the override file and MAIL from
    // nowhere else, so each key shows one step of the precedence.
    Write(dir.File("build.json"), R"({"SERVER_URL": "https://shipped", "AD_ID": "a1", "MAIL": "m@x"})");
    Write(dir.File("mine.json"), R"({"AD_ID": "a2"})");
    setenv("ZENTRAPIX_SERVER_URL", "https://from-env", 1);

    const BuildSettings settings = BuildSettings::Load(dir.File("build.json"), dir.File("mine.json"));

    EXPECT_EQ(settings.Get("SERVER_URL"), "https://from-env");
    EXPECT_EQ(settings.Get("AD_ID"), "a2");
    EXPECT_EQ(settings.Get("MAIL"), "m@x");
    EXPECT_EQ(settings.Get("MISSING"), "");
    EXPECT_EQ(settings.Get("MISSING", "fallback"), "fallback");
    EXPECT_FALSE(settings.Has("MISSING"));
}

TEST_F(BuildSettingsTest, ABrokenOverrideCostsOnlyItselfAndNonTextValuesAreSkipped) {
    Write(dir.File("build.json"), R"({"AD_ID": "a1", "COUNT": 3})");
    Write(dir.File("broken.json"), "{not json");

    const BuildSettings settings = BuildSettings::Load(dir.File("build.json"), dir.File("broken.json"));

    EXPECT_EQ(settings.Get("AD_ID"), "a1");
    EXPECT_FALSE(settings.Has("COUNT"));
}

TEST_F(BuildSettingsTest, InstalledSettingsAreWhatTheProgramReadsUntilReset) {
    BuildSettings::Install(BuildSettings::FromValues({{"AD_ID", "test"}}));
    EXPECT_EQ(BuildSettings::Current().Get("AD_ID"), "test");
    BuildSettings::Reset();
    EXPECT_EQ(BuildSettings::Current().Get("AD_ID"), "");
}

}  // namespace
