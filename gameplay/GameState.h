#pragma once

#include <string_view>

namespace zentrapix {

// The play controller's states; the numbers are part of the game's vocabulary (logs, the simulator).
enum class GameState {
    None = 0,          // no game running
    CourseHandle = 1,  // tutorial: waiting for the first shot
    StartWait = 2,     // waiting for the first shot of a game; the start hint pulses
    Handle = 3,        // the player can shoot; the board descends
    Check = 4,         // one merge pass per frame
    Tween = 5,         // waiting until no brick animates
    Pause = 6,         // a view, a notice or a message paused the game
    ContinueWait = 7,  // the revival offer is open or a revival runs
    GameOver = 8,
};

constexpr std::string_view ToString(GameState state) {
    switch (state) {
        case GameState::None:
            return "None";
        case GameState::CourseHandle:
            return "CourseHandle";
        case GameState::StartWait:
            return "StartWait";
        case GameState::Handle:
            return "Handle";
        case GameState::Check:
            return "Check";
        case GameState::Tween:
            return "Tween";
        case GameState::Pause:
            return "Pause";
        case GameState::ContinueWait:
            return "ContinueWait";
        case GameState::GameOver:
            return "GameOver";
    }
    return "";
}

}  // namespace zentrapix
