#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppServices.h"
#include "app/GameLaunch.h"
#include "app/GameSetup.h"
#include "app/standins/ConfigeManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"
#include "support/StandInServices.h"
#include "ui/ContextManager.h"
#include "ui/Message.h"
#include "ui/TipContext.h"
#include "ui/UIManager.h"

namespace testing_support {

// The real game set up on a headless engine at a fixed step, reading the build's baked assets, with
// the app-lifetime singletons fresh for every test. The shell is tested on its own: every service
// slot holds its recording stand-in, whatever the game's default is.
class ShellTest : public EngineTest {
  protected:
    ShellTest() { SetUpRun(); }
    ~ShellTest() override { ResetSingletons(); }

    // A second run of the program over the same data folder.
    void RestartRun() {
        ResetSingletons();
        Restart();
        SetUpRun();
    }

    zentrapix::AppServices& Services() { return zentrapix::AppServices::Instance(); }
    zentrapix::standins::AdTool& Ads() { return StandIn<zentrapix::standins::AdTool>(Services().adTool); }
    zentrapix::standins::AnalyticsTool& Analytics() {
        return StandIn<zentrapix::standins::AnalyticsTool>(Services().analyticsTool);
    }
    zentrapix::standins::GameData& Data() {
        return StandIn<zentrapix::standins::GameData>(Services().gameData);
    }
    zentrapix::standins::ThirdSDK& Sdk() {
        return StandIn<zentrapix::standins::ThirdSDK>(Services().thirdSDK);
    }
    zentrapix::standins::BattleManager& Battle() {
        return StandIn<zentrapix::standins::BattleManager>(Services().battleManager);
    }
    zentrapix::standins::NumberConfig& RemoteConfig() {
        return StandIn<zentrapix::standins::NumberConfig>(Services().numberConfig);
    }
    zentrapix::standins::NumberHelper& RemoteConfigClient() {
        return StandIn<zentrapix::standins::NumberHelper>(Services().numberHelper);
    }
    zentrapix::standins::SpriteManager& RedPackets() {
        return StandIn<zentrapix::standins::SpriteManager>(Services().spriteManager);
    }
    zentrapix::standins::GameManager& Game() {
        return StandIn<zentrapix::standins::GameManager>(Services().gameManager);
    }
    zentrapix::ContextManager& Contexts() { return zentrapix::ContextManager::Instance(); }

    std::string SceneName() { return ActiveScene().Name(); }
    // The view on top of the stack, tips aside ("" without one).
    std::string TopView() {
        if (!zentrapix::ContextManager::Exists())
            return {};
        const auto top = Contexts().PeekOrNull<zentrapix::TipContext>();
        return top ? top->ViewType.Name : std::string();
    }
    bool StepUntilTop(const std::string& view, double seconds = 10) {
        return Eng().StepUntil([&] { return TopView() == view; }, seconds);
    }
    zentrapix::GameLaunch* Launch() { return ActiveScene().FindComponent<zentrapix::GameLaunch>(true); }
    // Plays the launch sequence to its end.
    bool RunLaunch() {
        Step();  // the launch scene loads at the end of the first frame
        return Eng().StepUntil([&] { return !Launch() || Launch()->Finished(); }, 10);
    }
    // Runs the launch of a player who has played before, and waits for the home screen.
    bool LaunchToHomeScreen() {
        Data().SetHasFinishTutorial(true);
        return RunLaunch() && StepUntilTop("HomeView");
    }
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& e : Analytics().events)
            names.push_back(e.name);
        return names;
    }
    void PressKey(engine::Key key) {
        Eng().Injector().Tap(key);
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

    void SetUpRun() {
        ResetSingletons();
        InstallStandIns(Services());
        Eng().GetResources().SetRoot(std::string(ZENTRAPIX_BINARY_DIR) + "/assets-baked");
        zentrapix::SetUpGame(Eng());
    }
    static void InstallStandIns(zentrapix::AppServices& s) {
        InstallStandInServices(s);
        s.configeManager = std::make_unique<zentrapix::standins::ConfigeManager>();
    }
    static void ResetSingletons() { ResetAppSingletons(); }
};

}  // namespace testing_support
