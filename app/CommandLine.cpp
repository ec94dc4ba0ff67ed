/*
 * Turns the program's arguments into a CommandLine in one pass from left to right. Parse handles
 * one option per turn and stops at the first bad one with a message for the user. Options with a
 * value take the next argument through a local helper, and numbers go through two strict parsers
 * that refuse trailing text. Paths, the device preset and the scene name are stored as given,
 * without a check.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>

namespace zentrapix {
namespace {

// Succeeds only if the whole text is one number that fits T: "12" passes, while "12x", " 12",
// "+12" and an empty text fail. For an unsigned T a minus sign fails as well.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The first test catches a missing or overflowing number, the second anything left after it:
    // for "12x" the parser stops at the x, before the end.
    return ec == std::errc() && ptr == end;
}

// Uses strtod, so unlike ParseNumber it lets leading white space through and follows the C
// locale's decimal point.
bool ParseDouble(const std::string& text, double& out) {
    // With an empty text strtod reads nothing and leaves end at the start, which is also the end,
    // so the test below would take it for a number.
    if (text.empty())
        return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

}  // namespace

// Kept by hand: an option added to Parse must be added here too, as must a changed default window
// size.
std::string CommandLine::Usage() {
    return "Usage: zentrapix [options]\n"
           "Plays Zentrapix in a portrait window (the 1080 x 1920 layout, scaled).\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR      keep the save files, settings and logs in DIR\n"
           "  --settings FILE     read the build settings from FILE\n"
           "  --window WxH        window size in pixels (default 540x960)\n"
           "  --device PRESET     simulate a phone screen (default, tablet, notch80, notch100, notch126,\n"
           "                      notch88, notch132)\n"
           "  --headless          run without a window, drawing offscreen\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of game time\n"
           "  --fixed-dt          advance exactly 1/60 s per frame (headless: as fast as possible)\n"
           "  --seed N            seed the random numbers\n"
           "  --screenshot FILE   write the last frame as a 1080 x 1920 PNG\n"
           "  --autoplay          let the bot play\n"
           "  --script FILE       play the steps of a JSON script, e.g.\n"
           "                      [{\"waitFor\": \"HomeView\"}, {\"key\": \"Escape\"}, {\"tap\": "
           "\"ExitAffirmView.btnOk\"}]\n"
           "                      steps: wait, waitFor (+ timeout), tap, press, release, key, background,\n"
           "                      screenshot, quit; exit code 2 for an unreadable script, 3 for a failed "
           "step\n"
           "  --scene NAME        start in scene NAME instead of the launch (Gallery: every widget)\n"
           "  --ads MODE          simulated ads: fill (default), fail or nofill (loads never answer)\n"
           "  --help              show this help\n";
}

// Expects the arguments without the program name, which would be refused as an unknown option. A
// repeated option overwrites the earlier value. On success `error` is left untouched.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Steps i onto the value, so the loop's own increment moves past it. The next argument is
        // taken whatever it looks like: "--data-dir --headless" names a folder "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad option later in the line still gives an error
            // instead of the help.
            cl.help = true;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--fixed-dt") {
            cl.fixedDt = true;
        } else if (arg == "--autoplay") {
            cl.autoplay = true;
        } else if (arg == "--data-dir") {
            if (!value(cl.dataDir))
                return std::nullopt;
        } else if (arg == "--settings") {
            if (!value(cl.settingsFile))
                return std::nullopt;
        } else if (arg == "--device") {
            if (!value(cl.devicePreset))
                return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(cl.screenshot))
                return std::nullopt;
        } else if (arg == "--script") {
            if (!value(cl.script))
                return std::nullopt;
        } else if (arg == "--scene") {
            if (!value(cl.scene))
                return std::nullopt;
        } else if (arg == "--ads") {
            if (!value(cl.ads))
                return std::nullopt;
            // Checked only when the option is given; otherwise ads stays empty, which leaves the
            // choice to the ADS_MODE setting.
            if (cl.ads != "fill" && cl.ads != "fail" && cl.ads != "nofill") {
                error = "--ads wants fill, fail or nofill, not '" + cl.ads + "'";
                return std::nullopt;
            }
        } else if (arg == "--window") {
            if (!value(v))
                return std::nullopt;
            // Splits at the first x: "540x960" gives x = 3, then "540" and "960". In "540x960x2"
            // the second part is "960x2", which ParseNumber refuses.
            const size_t x = v.find('x');
            // The test for a missing x must come first, as the substr calls after it rely on a
            // real position.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), cl.windowWidth) ||
                !ParseNumber(v.substr(x + 1), cl.windowHeight) || cl.windowWidth <= 0 ||
                cl.windowHeight <= 0) {
                error = "--window wants WIDTHxHEIGHT, like 540x960, not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--frames") {
            long n = 0;
            if (!value(v))
                return std::nullopt;
            // Zero is accepted, and being stored in an optional it stays distinct from no limit at
            // all.
            if (!ParseNumber(v, n) || n < 0) {
                error = "--frames wants a whole number of frames, not '" + v + "'";
                return std::nullopt;
            }
            cl.frames = n;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!value(v))
                return std::nullopt;
            if (!ParseDouble(v, s) || s < 0) {
                error = "--seconds wants a number of seconds, not '" + v + "'";
                return std::nullopt;
            }
            cl.seconds = s;
        } else if (arg == "--seed") {
            uint64_t n = 0;
            if (!value(v))
                return std::nullopt;
            // The unsigned type makes ParseNumber refuse "-1", so no range test is needed here.
            if (!ParseNumber(v, n)) {
                error = "--seed wants a whole number, not '" + v + "'";
                return std::nullopt;
            }
            cl.seed = n;
        } else {
            error = "unknown option '" + arg + "' (see zentrapix --help)";
            return std::nullopt;
        }
    }
    return cl;
}

}  // namespace zentrapix
