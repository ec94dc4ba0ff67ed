#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppServices.h"
#include "app/BuildSettings.h"
#include "app/GameSetup.h"
#include "app/standins/AdTool.h"
#include "app/standins/AnalyticsTool.h"
#include "app/standins/BattleManager.h"
#include "app/standins/BlockManager.h"
#include "app/standins/GameData.h"
#include "app/standins/GameDataManager.h"
#include "app/standins/GameManager.h"
#include "app/standins/LangProxy.h"
#include "app/standins/NumberConfig.h"
#include "app/standins/NumberHelper.h"
#include "app/standins/PrefsManager.h"
#include "app/standins/SpriteManager.h"
#include "app/standins/ThirdSDK.h"
#include "app/standins/VelmorConfig.h"
#include "data/ConfigeManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "gameplay/Brick.h"
#include "gameplay/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/Next.h"
#include "support/EngineFixture.h"
#include "ui/ContextManager.h"
#include "ui/EventManager.h"
#include "ui/Message.h"
#include "ui/UIManager.h"
#include "ui/ViewAnalytics.h"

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
    static void InstallStandIns(zentrapix::AppServices& s) {
        namespace si = zentrapix::standins;
        s.velmorConfig = std::make_unique<si::VelmorConfig>();
        s.langProxy = std::make_unique<si::LangProxy>();
        s.thirdSDK = std::make_unique<si::ThirdSDK>();
        s.adTool = std::make_unique<si::AdTool>();
        s.numberHelper = std::make_unique<si::NumberHelper>();
        s.numberConfig = std::make_unique<si::NumberConfig>();
        s.prefsManager = std::make_unique<si::PrefsManager>();
        s.gameData = std::make_unique<si::GameData>();
        s.gameDataManager = std::make_unique<si::GameDataManager>();
        s.gameManager = std::make_unique<si::GameManager>();
        s.battleManager = std::make_unique<si::BattleManager>();
        s.blockManager = std::make_unique<si::BlockManager>();
        s.spriteManager = std::make_unique<si::SpriteManager>();
        s.analyticsTool = std::make_unique<si::AnalyticsTool>();
    }
    static void ResetSingletons() {
        zentrapix::BuildSettings::Reset();
        zentrapix::ContextManager::Reset();
        zentrapix::UIManager::Reset();
        zentrapix::EventManager::Reset();
        zentrapix::AppServices::Reset();
        zentrapix::Message::RemoveAll();
        zentrapix::ViewAnalytics::SetSink(nullptr);
    }
};

}  // namespace testing_support
