#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zentrapix {

// The options of the `zentrapix` program.
struct CommandLine {
    std::string dataDir;
    std::string settingsFile;
    int windowWidth = 540;
    int windowHeight = 960;
    std::string devicePreset;
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    bool fixedDt = false;
    std::optional<uint64_t> seed;
    std::string screenshot;
    bool autoplay = false;
    // A scripted session to play (see app/ScriptStep.h).
    std::string script;
    // Starts in this scene instead of the launch ("Gallery" shows every widget).
    std::string scene;
    // How the simulated ad SDK answers loads: "fill", "fail" or "nofill" (empty: the ADS_MODE setting).
    std::string ads;
    bool help = false;

    // Parses argv; on a bad option returns nullopt and sets `error` to a one-line message.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace zentrapix
