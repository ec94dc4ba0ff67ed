#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppServices.h"
#include "app/GameSetup.h"
#include "data/ConfigeManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "gameplay/Brick.h"
#include "gameplay/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/Next.h"
#include "support/EngineFixture.h"
#include "support/StandInServices.h"
#include "ui/ContextManager.h"
#include "ui/Message.h"
#include "ui/UIManager.h"

namespace testing_support {

// The game scene "Main" alone on a headless engine at a fixed step, with the baked assets, the
// app-lifetime singletons fresh for every test and the app's services held by their recording
// stand-ins. The play controller is initialised and a game is started with the tutorial done and
// the descent frozen (DownSpeed 0), so a test lays out a board, shoots and steps until rest.
//
//   class MergeTest : public testing_support::PlayTest {};
//   TEST_F(MergeTest, X) { LayOut({{2}, {2}, {}, {}, {}}, 3); Shoot(2, 4); EXPECT_EQ(Numbers()[1]...); }
class PlayTest : public EngineTest {
  protected:
    using Board = std::vector<std::vector<int>>;

    PlayTest() {
        ResetSingletons();
        InstallStandIns(zentrapix::AppServices::Instance());
        Eng().GetResources().SetRoot(std::string(ZENTRAPIX_BINARY_DIR) + "/assets-baked");
        zentrapix::SetUpGame(Eng(), "Main");
        Eng().StepUntil([] { return zentrapix::GamePlayManager::Instance() != nullptr; }, 5);
        PlayerData().SetHasFinishTutorial(true);
        zentrapix::ConfigeManager::Instance()->Initialize();
        zentrapix::GameDataManager::Instance()->Initialize();
        SetSpeeds(0);
        Play().Initialize();
        StartGame();
    }
    ~PlayTest() override { ResetSingletons(); }

    zentrapix::GamePlayManager& Play() { return *zentrapix::GamePlayManager::Instance(); }
    zentrapix::GameDataManager& Data() { return *zentrapix::GameDataManager::Instance(); }
    zentrapix::standins::GameData& PlayerData() {
        return StandIn<zentrapix::standins::GameData>(zentrapix::AppServices::Instance().gameData);
    }
    zentrapix::standins::AdTool& Ads() {
        return StandIn<zentrapix::standins::AdTool>(zentrapix::AppServices::Instance().adTool);
    }

    // The game's start speeds, with `downSpeed` as the fall speed (0 freezes the board).
    void SetSpeeds(float downSpeed) {
        Data().m_DownSpeedDef = 2.4f;
        Data().m_DownSpeed = downSpeed;
        Data().m_HitValue = 22;
    }
    // A fresh game as the game start makes it: board shown and rebuilt, waiting for the first shot.
    void StartGame() {
        Play().Show();
        Play().RefreshInitInfo();
        Play().GameStartForWait();
    }
    // The board at once from numbers (five columns, top first); `lastShot` is the column the tie
    // rules lean towards. Play goes on in state Handle.
    void LayOut(const Board& columns, int lastShot = -1) {
        Play().LayOutBoard(columns);
        Play().m_LasetSelect = lastShot;
        Play().ChangeState(zentrapix::GameState::Handle);
    }
    // Shoots `value` into `column` through the release path and steps until play rests again.
    bool Shoot(int column, int value) {
        Play().Selected(column, value);
        return StepUntilRest();
    }
    // Steps until no shot or merge pass is under way (any state but Tween and Check).
    bool StepUntilRest(double seconds = 30) {
        return Eng().StepUntil(
            [this] {
                const zentrapix::GameState s = Play().State();
                return s != zentrapix::GameState::Tween && s != zentrapix::GameState::Check;
            },
            seconds);
    }
    Board Numbers() { return Play().BoardNumbers(); }

    // A screen point (layout units) over the middle of `column`, at `viewportY` of the screen height.
    static engine::Vec2 OverColumn(int column, float viewportY = 0.3f) {
        return {540.0f + static_cast<float>((column - 2) * zentrapix::GamePlayManager::CELL_SIZE),
                viewportY * 1920.0f};
    }
    // A press and a release at `at`, one frame each.
    void Tap(engine::Vec2 at) {
        Eng().Injector().Press(at);
        Step();
        Eng().Injector().Release(at);
        Step();
    }

  private:
    template <class T, class Slot>
    static T& StandIn(Slot& slot) {
        auto* standIn = dynamic_cast<T*>(slot.get());
        if (!standIn)
            throw std::logic_error("the service slot holds something else than its stand-in");
        return *standIn;
    }
    static void InstallStandIns(zentrapix::AppServices& s) { InstallStandInServices(s); }
    static void ResetSingletons() { ResetAppSingletons(); }
};

}  // namespace testing_support
