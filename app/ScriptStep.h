#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Vector.h"
#include "engine/input/Key.h"

namespace zentrapix {

// One step of a scripted session, read from its JSON object:
//
//   {"wait": 2.5}                      real seconds
//   {"waitFor": "HomeView"}            until the top context that is not a tip shows that view
//   {"waitFor": "GameOverView", "timeout": 120}   (30 s by default)
//   {"tap": "ExitAffirmView.btnOk"}    press and release on the button bound to that view field
//   {"press": [540, 960]}              layout coordinates, origin top left as on a screenshot
//   {"release": [540, 960]}
//   {"key": "Escape"}                  press and release a key (Escape is the back key)
//   {"background": 6}                  to the background for that many real seconds, and back
//   {"screenshot": "shot.png"}         the frame as a PNG
//   {"autoplay": 60}                   the bot plays until the game ends or that many real seconds pass
//   {"quit": true}                     quit as a window close does
struct ScriptStep {
    enum class Kind { Wait, WaitFor, Tap, Press, Release, Key, Background, Screenshot, Quit, Autoplay };

    static constexpr double kDefaultWaitForTimeout = 30;

    Kind kind = Kind::Wait;
    // wait, background and autoplay: their length; waitFor: its time-out.
    double seconds = 0;
    // waitFor: the descriptor name; tap: the descriptor name, with `field`; screenshot: the file.
    std::string target;
    std::string field;
    // press and release.
    engine::Vec2 point;
    engine::Key key = engine::Key::Unknown;
    // The step as written, for messages.
    std::string text;

    // The step of a JSON value, or nullopt with `error` saying what is wrong with it.
    static std::optional<ScriptStep> Parse(const nlohmann::json& step, std::string& error);
};

}  // namespace zentrapix
