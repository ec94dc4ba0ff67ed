/*
 * Turns the text of a scenario into a checked Scenario, or into a one-line message about the first
 * problem found. Parse rejects bad JSON and unknown members, then reads each known member that is
 * present over the struct's defaults. Reader checks the nested parts, the board and the shots, and
 * shares the caller's error string with Parse. The largest brick value is settled before the board
 * and shots, which are measured against it.
 */
#include "tools/zentrapix-sim/Scenario.h"

#include <array>
#include <nlohmann/json.hpp>

namespace zentrapix::sim {

namespace {

using nlohmann::json;

// The complete list of accepted top-level names. A new member has to be added here as well as read
// in Parse, or it is refused as unknown.
constexpr std::array<std::string_view, 8> kMembers{
    "seed", "maxValue", "tutorialDone", "downSpeed", "giveMoneyForCombineTimes", "board", "lastShot", "shots",
};

// A power of two has a single bit set, so 8 & 7 is 0 while 6 & 5 is 4. Zero would pass the bit
// test too, hence n > 0.
bool IsPowerOfTwo(int64_t n) {
    return n > 0 && (n & (n - 1)) == 0;
}

// A whole JSON number in [min, max]; 2.0 counts as whole, 2.5 does not.
bool ReadWhole(const json& value, int64_t min, int64_t max, int64_t& out) {
    if (value.is_number_integer() || value.is_number_unsigned()) {
        // An unsigned number above INT64_MAX would turn negative in the conversion below, so it is
        // refused first.
        if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
            return false;
        out = value.get<int64_t>();
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        if (d != static_cast<double>(static_cast<int64_t>(d)))
            return false;
        out = static_cast<int64_t>(d);
    } else {
        // Strings, booleans, null, lists and objects are not numbers, and "8" in quotes is not
        // converted.
        return false;
    }
    return out >= min && out <= max;
}

// Checks the nested parts of a scenario. Its methods return false once a message is in the
// caller's error string, which must outlive the reader.
class Reader {
  public:
    explicit Reader(std::string& error) : m_Error(error) {}

    // Returns false so that a check can record its message and leave in one statement.
    bool Fail(std::string message) {
        m_Error = std::move(message);
        return false;
    }

    // Both tests are needed: with maxValue 16, 32 fails the range and 6 fails the power of two.
    // `out` is written only on success, and `where` opens the message.
    bool Brick(const json& value, int maxValue, const std::string& where, int& out) {
        int64_t n = 0;
        if (!ReadWhole(value, 2, maxValue, n) || !IsPowerOfTwo(n))
            return Fail(where + " is " + value.dump() + "; a brick is a power of two from 2 to " +
                        std::to_string(maxValue));
        out = static_cast<int>(n);
        return true;
    }

    // Appends to the columns, so `board` has to come in empty. On failure it may be partly filled,
    // and Parse then drops it.
    bool Board(const json& value, int maxValue, BoardNumbers& board) {
        if (!value.is_array() || value.size() != Scenario::kColumns)
            return Fail("\"board\" wants five columns, each a list of numbers from the top brick down");
        for (size_t c = 0; c < Scenario::kColumns; ++c) {
            const json& column = value[c];
            const std::string name = "board column " + std::to_string(c);
            if (!column.is_array())
                return Fail(name + " is not a list of numbers");
            if (column.size() > Scenario::kMaxRows)
                return Fail(name + " has " + std::to_string(column.size()) +
                            " rows; a column holds at most " + std::to_string(Scenario::kMaxRows));
            for (size_t r = 0; r < column.size(); ++r) {
                int n = 0;
                // Brick has already written the message with the column and row in it, so it is
                // only passed on.
                if (!Brick(column[r], maxValue, name + " row " + std::to_string(r), n))
                    return false;
                board[c].push_back(n);
            }
        }
        return true;
    }

    bool Shots(const json& value, int maxValue, std::vector<ScenarioShot>& shots) {
        if (!value.is_array())
            return Fail("\"shots\" wants a list like [{\"column\": 2}]");
        for (size_t i = 0; i < value.size(); ++i) {
            const json& shot = value[i];
            const std::string name = "shot " + std::to_string(i);
            // The lookup of "column" below is on a const object and needs the key to exist, so
            // this test must come first.
            if (!shot.is_object() || !shot.contains("column"))
                return Fail(name + " wants an object like {\"column\": 2, \"value\": 8}");
            // A misspelt "value" would otherwise be dropped silently and the shot would use the
            // previewed value.
            for (const auto& [member, unused] : shot.items())
                if (member != "column" && member != "value")
                    return Fail(name + " has an unknown member \"" + member + "\"");
            ScenarioShot parsed;
            int64_t column = 0;
            if (!ReadWhole(shot["column"], 0, Scenario::kColumns - 1, column))
                return Fail(name + " aims at column " + shot["column"].dump() + "; columns are 0 to 4");
            parsed.column = static_cast<int>(column);
            // Without "value" the optional stays empty, which is how the simulator knows to leave
            // the previewed brick alone.
            if (shot.contains("value")) {
                int n = 0;
                if (!Brick(shot["value"], maxValue, name + " value", n))
                    return false;
                parsed.value = n;
            }
            shots.push_back(parsed);
        }
        return true;
    }

  private:
    std::string& m_Error;
};

}  // namespace

std::optional<Scenario> Scenario::Parse(std::string_view text, std::string& error) {
    // The false turns off exceptions: text that does not parse gives a discarded value, tested
    // next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "the scenario is not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "a scenario is one JSON object like {\"seed\": 1, \"shots\": [{\"column\": 2}]}";
        return std::nullopt;
    }
    // Runs before any member is read, so a typo is reported instead of leaving a default in place
    // unnoticed.
    for (const auto& [member, unused] : root.items()) {
        if (std::find(kMembers.begin(), kMembers.end(), member) == kMembers.end()) {
            error = "unknown member \"" + member + "\"";
            return std::nullopt;
        }
    }

    Reader read(error);
    Scenario scenario;
    int64_t n = 0;
    // Lets a check record its message and return an empty result in one statement.
    const auto fail = [&](std::string message) {
        read.Fail(std::move(message));
        return std::nullopt;
    };
    if (root.contains("seed")) {
        if (!ReadWhole(root["seed"], 0, INT64_MAX, n))
            return fail("\"seed\" wants a whole number, 0 or more");
        scenario.seed = static_cast<uint64_t>(n);
    }
    // Has to be read before "board" and "shots", wherever it stands in the JSON: with maxValue 16,
    // a 32 in either is refused.
    if (root.contains("maxValue")) {
        if (!ReadWhole(root["maxValue"], 2, kLargestMaxValue, n) || !IsPowerOfTwo(n))
            return fail("\"maxValue\" wants a power of two from 2 to " + std::to_string(kLargestMaxValue));
        scenario.maxValue = static_cast<int>(n);
    }
    if (root.contains("tutorialDone")) {
        if (!root["tutorialDone"].is_boolean())
            return fail("\"tutorialDone\" wants true or false");
        scenario.tutorialDone = root["tutorialDone"].get<bool>();
    }
    // Fractions are fine here. The optional keeps an explicit 0, which freezes the descent, apart
    // from an absent member.
    if (root.contains("downSpeed")) {
        const json& speed = root["downSpeed"];
        if (!speed.is_number() || speed.get<double>() < 0)
            return fail("\"downSpeed\" wants a number, 0 or more (0 freezes the descent)");
        scenario.downSpeed = speed.get<float>();
    }
    if (root.contains("giveMoneyForCombineTimes")) {
        if (!ReadWhole(root["giveMoneyForCombineTimes"], 1, INT32_MAX, n))
            return fail("\"giveMoneyForCombineTimes\" wants a whole number, 1 or more");
        scenario.giveMoneyForCombineTimes = static_cast<int>(n);
    }
    if (root.contains("board")) {
        // Filled separately and moved in only when every column has passed.
        BoardNumbers board;
        if (!read.Board(root["board"], scenario.maxValue, board))
            return std::nullopt;
        scenario.board = std::move(board);
    }
    if (root.contains("lastShot")) {
        if (!ReadWhole(root["lastShot"], -1, kColumns - 1, n))
            return fail("\"lastShot\" wants a column from 0 to 4, or -1 for none");
        scenario.lastShot = static_cast<int>(n);
    }
    // Without "shots" the list stays empty, and the scenario is still valid.
    if (root.contains("shots") && !read.Shots(root["shots"], scenario.maxValue, scenario.shots))
        return std::nullopt;
    return scenario;
}

}  // namespace zentrapix::sim
