#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Vector.h"
#include "tools/zentrapix-sim/BotStatistics.h"
#include "tools/zentrapix-sim/Scenario.h"
#include "tools/zentrapix-sim/ShotReport.h"

namespace engine {
class Engine;
}

namespace zentrapix {
class GamePlayManager;
}

namespace zentrapix::sim {

// How a bot game is played, to stand in for people of different speed and care.
struct BotPace {
    // Game seconds the bot waits once play is at rest before it shoots (a person looks first).
    double thinkSeconds = 0;
    // The chance that a shot goes into a column drawn at random instead of the chosen one.
    double slipChance = 0;
};

// The real play controller in the game scene "Main", headless at a fixed step of 1/60 s: no views,
// no renderer, a data folder of its own that is removed afterwards. Shots go through the pointer's
// press and release, as a player's do; notices that would pause play are closed at once and a
// revival offer is declined, so a game runs to its end without anyone at the screen.
class Simulator {
  public:
    static constexpr double kDefaultMaxGameSeconds = 3600;

    // The simulator over the baked assets in `assetsDir`, or null with `error` when the game cannot
    // be set up there. One at a time (it runs an engine).
    static std::unique_ptr<Simulator> Create(const std::string& assetsDir, std::string& error);
    // assets-baked next to the running program or up to two folders above it.
    static std::string DefaultAssetsDir();

    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Plays the scenario's shots on a fresh game; `onShot` gets each report once its shot has come
    // to rest or has ended the game (the last report then).
    void Run(const Scenario& scenario, const std::function<void(const ShotReport&)>& onShot);

    // The bot plays `games` games on the game's random stream seeded with `seed`; a game that
    // lasts longer than `maxSeconds` of game time is stopped and counted as it stands.
    BotStatistics RunBot(int games, uint64_t seed, double maxSeconds = kDefaultMaxGameSeconds,
                         BotPace pace = {});

    // Frames simulated so far.
    long long Frames() const { return m_Frames; }

  private:
    struct Folder;
    Simulator(std::unique_ptr<Folder> folder, std::unique_ptr<engine::Engine> engine);

    void StartGame(bool tutorialDone);
    GamePlayManager& Play() const;
    // One frame, with the scenario's fall speed held and anything that stops play for a person
    // (a notice, the revival offer) dealt with after it.
    void Step();
    // Shoots the previewed brick (or `value`) into `column` with a tap, and steps until play is at
    // rest again or has ended. Returns false when play was not waiting for a shot.
    bool Shoot(int column, std::optional<int> value, long long maxFrames);
    // Where a tap shoots into `column`, found once through the controller's own pointer mapping.
    engine::Vec2 TapPoint(int column);
    bool Ended() const;
    bool Shootable() const;

    std::unique_ptr<Folder> m_Folder;
    std::unique_ptr<engine::Engine> m_Engine;
    std::optional<float> m_HeldDownSpeed;
    std::optional<std::array<engine::Vec2, 5>> m_TapPoints;
    bool m_GameStarted = false;
    bool m_GameEnded = false;
    long long m_Frames = 0;
};

}  // namespace zentrapix::sim
