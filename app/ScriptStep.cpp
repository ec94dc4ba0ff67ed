/*
 * Turns one JSON object into a checked ScriptStep. The member found in kKinds chooses the kind,
 * and the kind decides how the value is checked and which fields are filled. The first problem
 * ends parsing with nullopt and a message in error, so a caller gets either a complete step or a
 * reason. Nothing is carried out here: view names are checked against the known descriptors, while
 * the field name of a tap is taken as written.
 */
#include "app/ScriptStep.h"

#include <array>
#include <string_view>
#include <utility>

#include "ui/UIType.h"

namespace zentrapix {

namespace {

// Two names may share a key, as Back and Escape do. Matching is case-sensitive. The array states
// its size, so a new row also needs a higher count, and the unknown-key message lists the names
// separately.
constexpr std::array<std::pair<std::string_view, engine::Key>, 12> kKeys{{
    {"Escape", engine::Key::Escape},
    {"Back", engine::Key::Escape},
    {"Return", engine::Key::Return},
    {"Enter", engine::Key::Return},
    {"Space", engine::Key::Space},
    {"Backspace", engine::Key::Backspace},
    {"Tab", engine::Key::Tab},
    {"Left", engine::Key::Left},
    {"Right", engine::Key::Right},
    {"Up", engine::Key::Up},
    {"Down", engine::Key::Down},
    {"F12", engine::Key::F12},
}};

// The order shows only in messages: of two step members in one object, the one listed first here
// is named first.
constexpr std::array<std::pair<std::string_view, ScriptStep::Kind>, 10> kKinds{{
    {"wait", ScriptStep::Kind::Wait},
    {"waitFor", ScriptStep::Kind::WaitFor},
    {"tap", ScriptStep::Kind::Tap},
    {"press", ScriptStep::Kind::Press},
    {"release", ScriptStep::Kind::Release},
    {"key", ScriptStep::Kind::Key},
    {"background", ScriptStep::Kind::Background},
    {"screenshot", ScriptStep::Kind::Screenshot},
    {"quit", ScriptStep::Kind::Quit},
    {"autoplay", ScriptStep::Kind::Autoplay},
}};

bool IsDescriptor(const std::string& name, std::string& error) {
    if (UIType::FindByName(name))
        return true;
    error = "no view is called '" + name + "'";
    return false;
}

// Integers and fractions both pass, and so does 0; -1 and the string "2" do not. On failure out
// keeps its old value.
bool ReadSeconds(const nlohmann::json& value, std::string_view what, double& out, std::string& error) {
    if (!value.is_number() || value.get<double>() < 0) {
        error = std::string(what) + " wants a number of seconds, 0 or more";
        return false;
    }
    out = value.get<double>();
    return true;
}

}  // namespace

std::optional<ScriptStep> ScriptStep::Parse(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "a step is a JSON object like {\"wait\": 1}";
        return std::nullopt;
    }
    ScriptStep step;
    step.text = json.dump();

    const std::string_view* kindName = nullptr;
    // Goes through the whole table instead of stopping at the first hit, so an object with both
    // wait and tap is refused rather than half obeyed.
    for (const auto& [name, kind] : kKinds) {
        if (!json.contains(name))
            continue;
        if (kindName) {
            error = "a step does one thing, not both '" + std::string(*kindName) + "' and '" +
                    std::string(name) + "'";
            return std::nullopt;
        }
        // The binding refers to the element in the static table, so this pointer stays valid after
        // the loop. With a copied element it would dangle.
        kindName = &name;
        step.kind = kind;
    }
    if (!kindName) {
        error =
            "unknown step; steps are wait, waitFor, tap, press, release, key, background, screenshot, quit, "
            "autoplay";
        return std::nullopt;
    }
    for (const auto& [member, value] : json.items()) {
        // Needs the kind to be settled first, because timeout is legal beside waitFor only; a wait
        // step with a timeout is refused.
        const bool timeoutOfWaitFor = member == "timeout" && step.kind == Kind::WaitFor;
        if (member != *kindName && !timeoutOfWaitFor) {
            error = "unknown member '" + member + "'";
            return std::nullopt;
        }
    }

    const nlohmann::json& value = json.at(std::string(*kindName));
    switch (step.kind) {
        case Kind::Wait:
        case Kind::Background:
        case Kind::Autoplay:
            if (!ReadSeconds(value, *kindName, step.seconds, error))
                return std::nullopt;
            break;
        case Kind::WaitFor:
            // IsDescriptor runs only for strings and writes its own message; the inner check
            // supplies the one for other types.
            if (!value.is_string() || !IsDescriptor(value.get<std::string>(), error)) {
                if (!value.is_string())
                    error = "waitFor wants a view name like \"HomeView\"";
                return std::nullopt;
            }
            step.target = value.get<std::string>();
            // The default goes in first and an explicit timeout overwrites it. A timeout of 0 is
            // valid: the view must then be on top already.
            step.seconds = kDefaultWaitForTimeout;
            if (json.contains("timeout")) {
                if (!ReadSeconds(json.at("timeout"), "timeout", step.seconds, error))
                    return std::nullopt;
            }
            break;
        case Kind::Tap: {
            const std::string target = value.is_string() ? value.get<std::string>() : std::string();
            // The first dot splits the target, so "View.a.b" gives the field "a.b". A value that
            // is not a string arrives here as an empty target and gets the same message as a
            // missing dot.
            const size_t dot = target.find('.');
            if (dot == std::string::npos || dot == 0 || dot + 1 == target.size()) {
                error = "tap wants \"View.field\", like \"ExitAffirmView.btnOk\"";
                return std::nullopt;
            }
            step.target = target.substr(0, dot);
            step.field = target.substr(dot + 1);
            if (!IsDescriptor(step.target, error))
                return std::nullopt;
            break;
        }
        case Kind::Press:
        case Kind::Release:
            if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
                error = std::string(*kindName) + " wants [x, y] in layout units";
                return std::nullopt;
            }
            step.point = {value[0].get<float>(), value[1].get<float>()};
            break;
        case Kind::Key: {
            const std::string name = value.is_string() ? value.get<std::string>() : std::string();
            for (const auto& [keyName, key] : kKeys)
                if (keyName == name)
                    step.key = key;
            // Unknown is the value a step starts with, so finding it here means that no name
            // matched.
            if (step.key == engine::Key::Unknown) {
                error = "unknown key '" + name +
                        "'; keys are Escape (the back key), Back, Return, Enter, Space, "
                        "Backspace, Tab, Left, Right, Up, Down, F12";
                return std::nullopt;
            }
            break;
        }
        case Kind::Screenshot:
            if (!value.is_string() || value.get<std::string>().empty()) {
                error = "screenshot wants a file name";
                return std::nullopt;
            }
            step.target = value.get<std::string>();
            break;
        case Kind::Quit:
            // Compares the JSON value with its type, so false, 1 and the string "true" are all
            // refused.
            if (value != true) {
                error = "quit wants true";
                return std::nullopt;
            }
            break;
    }
    return step;
}

}  // namespace zentrapix
