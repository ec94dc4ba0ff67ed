/*
 * The command-line front of the simulator: it turns arguments into a run and results into lines of
 * JSON. RunSimTool parses the arguments, reads the scenario unless the bot plays, and only then
 * creates the Simulator. Each step that can fail leaves its message in one shared error string,
 * which is printed with the program's name in front. The streams are passed in, so the whole tool
 * can run inside another process.
 */
#include "tools/zentrapix-sim/SimTool.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "tools/zentrapix-sim/Scenario.h"
#include "tools/zentrapix-sim/Simulator.h"

namespace zentrapix::sim {

namespace {

// Success, and a request for help, return a plain 0.
constexpr int kExitCannotRun = 1;
constexpr int kExitBadInput = 2;

// The initial values are the defaults for options not given. An empty scenarioFile means standard
// input, and an empty assetsDir means the simulator's default folder.
struct SimCommandLine {
    bool autoplay = false;
    bool help = false;
    int games = 1;
    uint64_t seed = 1;
    double maxSeconds = Simulator::kDefaultMaxGameSeconds;
    BotPace pace;
    std::string scenarioFile;
    std::string assetsDir;
};

// Accepts the text only if the number fills it: "12x" stops at the x and fails, as do an empty
// text and a leading space. `out` may already hold the 12 by then, so callers must not use it
// after a false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Goes through the arguments once and stops at the first bad one, with the reason in `error`. A
// repeated option overwrites the earlier value, while a second scenario file is an error.
std::optional<SimCommandLine> ParseArgs(const std::vector<std::string>& args, std::string& error) {
    SimCommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the option's value. It moves the loop's own `i`, so the value
        // is not read again as an option. A value may begin with a dash: in "--games -5" the -5
        // arrives here and is turned down by the range check.
        const auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " wants a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--autoplay") {
            cl.autoplay = true;
        } else if (arg == "--games") {
            if (!value(v))
                return std::nullopt;
            if (!ParseNumber(v, cl.games) || cl.games < 1) {
                error = "--games wants a whole number of games, 1 or more, not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(v))
                return std::nullopt;
            if (!ParseNumber(v, cl.seed)) {
                error = "--seed wants a whole number, not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--max-seconds") {
            if (!value(v))
                return std::nullopt;
            // Parsed as an int although maxSeconds is wider, so "1.5" is refused because of the
            // ".5" left over.
            int seconds = 0;
            if (!ParseNumber(v, seconds) || seconds < 1) {
                error = "--max-seconds wants a whole number of seconds, 1 or more, not '" + v + "'";
                return std::nullopt;
            }
            cl.maxSeconds = seconds;
        } else if (arg == "--think") {
            if (!value(v))
                return std::nullopt;
            if (!ParseNumber(v, cl.pace.thinkSeconds) || cl.pace.thinkSeconds < 0) {
                error = "--think wants seconds, 0 or more, not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--slips") {
            if (!value(v))
                return std::nullopt;
            if (!ParseNumber(v, cl.pace.slipChance) || cl.pace.slipChance < 0 || cl.pace.slipChance > 1) {
                error = "--slips wants a chance from 0 to 1, not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--assets") {
            // Stored unchecked; whether the folder holds a game is found out when the simulator is
            // created.
            if (!value(cl.assetsDir))
                return std::nullopt;
        } else if (arg.size() > 1 && arg.starts_with("-")) {
            // A lone "-" is let through by the size test and becomes the scenario file, which
            // ReadScenarioText takes as standard input.
            error = "unknown option '" + arg + "' (see zentrapix-sim --help)";
            return std::nullopt;
        } else if (!cl.scenarioFile.empty()) {
            error = "one scenario at a time: both '" + cl.scenarioFile + "' and '" + arg + "'";
            return std::nullopt;
        } else {
            cl.scenarioFile = arg;
        }
    }
    // Checked after the loop because the option and the file can come in either order.
    if (cl.autoplay && !cl.scenarioFile.empty()) {
        error = "--autoplay plays its own games and reads no scenario";
        return std::nullopt;
    }
    return cl;
}

// Reads the whole input before anything is parsed. Empty input gives an empty text, which
// Scenario::Parse then reports as invalid JSON.
bool ReadScenarioText(const SimCommandLine& cl, std::istream& in, std::string& text, std::string& error) {
    std::ostringstream buffer;
    if (cl.scenarioFile.empty() || cl.scenarioFile == "-") {
        buffer << in.rdbuf();
    } else {
        std::ifstream file(cl.scenarioFile, std::ios::binary);
        if (!file) {
            error = "cannot read the scenario " + cl.scenarioFile;
            return false;
        }
        buffer << file.rdbuf();
    }
    text = buffer.str();
    return true;
}

}  // namespace

// The defaults quoted here are plain text: a change to SimCommandLine or to the scenario's members
// has to be repeated here by hand.
std::string SimUsage() {
    return "Usage: zentrapix-sim [SCENARIO.json]        (the scenario from standard input without a file)\n"
           "       zentrapix-sim --autoplay [--games N] [--seed S] [--max-seconds S] [--think S] [--slips "
           "P]\n"
           "Runs the real play controller headless at 1/60 s a frame.\n"
           "\n"
           "A scenario is one JSON object:\n"
           "  {\"seed\": 1, \"maxValue\": 8192, \"tutorialDone\": true,\n"
           "   \"downSpeed\": 0,                     optional; 0 freezes the descent\n"
           "   \"giveMoneyForCombineTimes\": 100,     optional\n"
           "   \"board\": [[2, 4], [], [8], [], []],  optional; five columns, top brick first\n"
           "   \"lastShot\": -1,                      optional\n"
           "   \"shots\": [{\"column\": 2, \"value\": 8}]}  value optional: the previewed value\n"
           "For each shot, once play is at rest or has ended, one line:\n"
           "  {\"shot\": 0, \"board\": [...], \"score\": 24, \"combo\": 2, \"state\": \"Handle\", "
           "\"merges\": 2}\n"
           "\n"
           "Options:\n"
           "  --autoplay       the bot plays N games; prints one line of statistics\n"
           "  --games N        games for --autoplay (default 1)\n"
           "  --seed S         seed of the game's random numbers for --autoplay (default 1)\n"
           "  --max-seconds S  a bot game that lasts longer is stopped and counted (default 3600)\n"
           "  --think S        the bot waits S seconds of game time at rest before each shot (default 0)\n"
           "  --slips P        the chance that a shot goes into a random column instead (default 0)\n"
           "  --assets DIR     the baked assets (default: assets-baked next to the program)\n"
           "Exit codes: 0 done, 1 the game could not be set up, 2 a bad option or scenario.\n";
}

// The input is checked before the engine is set up, so a bad scenario gives exit code 2 even where
// the assets are missing too.
int RunSimTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    std::string error;
    const std::optional<SimCommandLine> cl = ParseArgs(args, error);
    if (!cl) {
        err << "zentrapix-sim: " << error << "\n";
        return kExitBadInput;
    }
    // Comes after the parsing, so --help next to an unknown option still ends as a bad command
    // line.
    if (cl->help) {
        out << SimUsage();
        return 0;
    }

    // Stays empty for the bot. It is dereferenced only in the branch without --autoplay, which is
    // reached only after a successful parse.
    std::optional<Scenario> scenario;
    if (!cl->autoplay) {
        std::string text;
        // The order matters: Parse runs only if the text was read, and whichever of the two fails
        // has set `error`.
        if (!ReadScenarioText(*cl, in, text, error) || !(scenario = Scenario::Parse(text, error))) {
            err << "zentrapix-sim: " << error << "\n";
            return kExitBadInput;
        }
    }

    // The default folder is looked up only without --assets. A null result means `error` says why
    // the game could not be set up.
    std::unique_ptr<Simulator> simulator =
        Simulator::Create(cl->assetsDir.empty() ? Simulator::DefaultAssetsDir() : cl->assetsDir, error);
    if (!simulator) {
        err << "zentrapix-sim: " << error << "\n";
        return kExitCannotRun;
    }
    if (cl->autoplay) {
        out << simulator->RunBot(cl->games, cl->seed, cl->maxSeconds, cl->pace).ToJsonLine() << "\n";
    } else {
        // Each report is written as the simulator hands it over. A scenario without shots prints
        // nothing and still returns 0.
        simulator->Run(*scenario, [&out](const ShotReport& report) { out << report.ToJsonLine() << "\n"; });
    }
    // Pushes out what the stream has buffered, so the lines have left it before the exit code is
    // returned.
    out.flush();
    return 0;
}

}  // namespace zentrapix::sim
