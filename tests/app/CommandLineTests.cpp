/*
 * Tests option parsing on plain argument lists, then the exit codes of the real game program
 * started through a shell. A refused list gives a false result and a message in the error string.
 * The program ends with 0 after help or a finished run, 2 when an option or its value is refused,
 * and 1 when the windowed game finds no display.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "support/TempDir.h"

namespace {

using zentrapix::CommandLine;

TEST(CommandLine, ParsesEveryOption) {
    std::string error;
    const auto cl = CommandLine::Parse(
        {"--data-dir", "/tmp/d",     "--settings",   "s.json", "--window",   "720x1280", "--device",
         "notch80",    "--headless", "--frames",     "12",     "--seconds",  "2.5",      "--fixed-dt",
         "--seed",     "7",          "--screenshot", "o.png",  "--autoplay", "--script", "play.json"},
        error);
    // Has to stop the case on failure, because the lines below dereference the result.
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->dataDir, "/tmp/d");
    EXPECT_EQ(cl->settingsFile, "s.json");
    EXPECT_EQ(cl->windowWidth, 720);
    EXPECT_EQ(cl->windowHeight, 1280);
    EXPECT_EQ(cl->devicePreset, "notch80");
    EXPECT_TRUE(cl->headless && cl->fixedDt && cl->autoplay);
    EXPECT_EQ(cl->frames, 12);
    EXPECT_DOUBLE_EQ(*cl->seconds, 2.5);
    EXPECT_EQ(cl->seed, 7u);
    EXPECT_EQ(cl->screenshot, "o.png");
    EXPECT_EQ(cl->script, "play.json");
}

TEST(CommandLine, RejectsBadInputWithOneLineErrors) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},         {"--frames"},          {"--frames", "ten"},   {"--frames", "-3"},
        {"--window", "540"}, {"--window", "0x960"}, {"--seconds", "soon"}, {"--seed", "1.5"},
        {"stray"},           {"--script"},
    };
    for (const auto& args : bad) {
        // A fresh string for each list, so a message left by the previous one cannot satisfy the
        // check for a non-empty error.
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

// std::system returns a wait status, not the exit code, so the code is unpacked first. A program
// ended by a signal gives -1, which matches none of the expected codes. The shell splits `args` at
// spaces, so options and values are written as on a terminal.
int RunZentrapix(const std::string& args) {
    const std::string command = std::string(ZENTRAPIX_BINARY_DIR) + "/zentrapix " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GameProgram, ExitCodesOfTheCommandLine) {
    testing_support::TempDir data;
    EXPECT_EQ(RunZentrapix("--help"), 0);
    EXPECT_EQ(RunZentrapix("--headless --fixed-dt --frames 30 --data-dir " + data.Str()), 0);
    EXPECT_EQ(RunZentrapix("--nonsense"), 2);
    EXPECT_EQ(RunZentrapix("--headless --fixed-dt --frames 5 --scene Gallery --data-dir " + data.Str()), 0);
    EXPECT_EQ(RunZentrapix("--headless --fixed-dt --frames 5 --scene Atlantis --data-dir " + data.Str()), 2);
    EXPECT_EQ(RunZentrapix("--headless --frames 1 --device nokia3310 --data-dir " + data.Str()), 2);
    // Without a display the windowed game explains how to play headless and fails.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(ZENTRAPIX_BINARY_DIR) +
                                  "/zentrapix --frames 1 --data-dir " + data.Str() + " >/dev/null 2>&1";
    const int status = std::system(noDisplay.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
