#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Engine;
}

namespace zentrapix {

class GamePlayManager;
class GameRandom;

// The bot at the controls (zentrapix --autoplay, the scripted step {"autoplay": seconds}): whenever
// the play controller waits for a shot, it taps under the column that AutoPlayer chooses, through the
// pointer's press and release as a player's finger would. It lives under the survive-scene-loads
// root and plays in every game the app runs while it is enabled.
class AutoPlay : public engine::Component {
  public:
    static constexpr std::string_view kNodeName = "AutoPlay";
    // A person watching can follow a shot at a time.
    static constexpr float kDefaultThinkSeconds = 0.3f;

    // The app's bot, made on first use.
    static AutoPlay& Install(engine::Engine& engine);
    static AutoPlay* Existing(engine::Engine& engine);

    // Shoots now if the controller waits for a shot: one tap, seen at the start of the next frame.
    // False when it is not waiting.
    static bool ShootOnce(GamePlayManager& play, GameRandom& random);
    // Where a tap shoots into `column`: low on the screen, in the middle of the column's stretch as
    // the controller maps pointers to columns.
    static engine::Vec2 TapPoint(const GamePlayManager& play, int column);
    static bool WaitsForShot(const GamePlayManager& play);
    // The game has ended: over, or its game-over view is open (which may have paused the board since).
    static bool GameEnded(const GamePlayManager& play);

    // Game seconds the bot waits at rest before it shoots.
    float m_ThinkSeconds = kDefaultThinkSeconds;
    // The bot of a whole run (zentrapix --autoplay) also enters a game from the home screen or the
    // first-run guide, and starts a new one a moment after a game ends, so that a demo or a soak run
    // plays on for as long as it runs.
    bool m_PlaysOn = false;
    // Shots the bot has made.
    long long Shots() const { return m_Shots; }

  protected:
    void Update() override;

  private:
    // Plays-on: enters a game when the app idles on its home screen or guide, or after a game ended.
    void PlayOn(bool gameEnded, float dt);
    // A notice over the game (a new highest brick) holds play until it is closed: the bot reads it
    // for a moment, then taps its button, pressing in one frame and releasing in the next. True
    // while a notice is up.
    bool CloseNotice(float dt);
    // A full-screen ad: the bot lets a video run to its reward, then leaves it with the back key.
    // True while an ad is up.
    bool CloseAd(float dt);

    float m_Resting = 0;
    float m_Idle = 0;
    float m_StartCooldown = 0;
    float m_NoticeShown = 0;
    float m_AdShown = 0;
    std::optional<engine::Vec2> m_NoticePress;
    long long m_Shots = 0;
};

}  // namespace zentrapix
