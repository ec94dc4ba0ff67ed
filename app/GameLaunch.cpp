#include "app/GameLaunch.h"

#include <cstdio>
#include <memory>

#include "app/AppServices.h"
#include "app/GlobalGameManager.h"
#include "app/LaunchGuideContext.h"
#include "app/LaunchView.h"
#include "app/LocalGlobalSetting.h"
#include "app/SceneMgr.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "ui/AudioManager.h"
#include "ui/ContextManager.h"
#include "ui/EventManager.h"
#include "ui/UIManager.h"

namespace zentrapix {

namespace {
// A float's general text form with up to 7 significant digits: "2.533333".
std::string GeneralFloat(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}
}  // namespace

double GameLaunch::RealTimeNow() {
    return engine::Engine::Instance().GetTime().unscaledTime();
}

void GameLaunch::Start() {
    StartRoutine(Launch());
}

engine::Routine GameLaunch::Launch() {
    engine::Engine& engine = engine::Engine::Instance();
    // Looked up at each use: nothing held across a wait.
    const auto services = []() -> AppServices& { return AppServices::Instance(); };

    // 0. One touch at a time (the engine's input has a single pointer), 30 frames a second.
    engine.GetTime().setTargetFrameRate(kTargetFrameRate);
    m_LaunchStartTime = RealTimeNow();
    co_await LocalGlobalSetting::Wait1FPS;

    // 1. The game configuration, then the texts.
    SetProgress("游戏初始化", 5);
    m_ConfigAndTextsLoaded = false;
    services().velmorConfig->Init([self = engine::Handle<GameLaunch>(this)] {
        AppServices::Instance().langProxy->Init([self] {
            if (self)
                self->m_ConfigAndTextsLoaded = true;
        });
    });
    co_await engine::WaitUntil{[this] { return m_ConfigAndTextsLoaded; }};

    // 2. Analytics and ads.
    SetProgress("游戏SDK", 7);
    services().thirdSDK->Init();
    services().adTool->Init();
    co_await LocalGlobalSetting::Wait1FPS;

    // 3. A first ad set, then the remote configuration (its routine ends on failure too).
    services().adTool->RequestDefault("GameLaunch");
    SetProgress("获取远程配置", 8);
    engine::Routine remoteConfig = services().numberHelper->RequestRemoteConfig({});
    co_await std::move(remoteConfig);

    // 4. The save file.
    SetProgress("初始化本地存档", 10);
    services().prefsManager->Initialize(false, std::nullopt);
    co_await LocalGlobalSetting::Wait1FPS;

    // 5. The player data.
    services().gameData->Init();
    co_await LocalGlobalSetting::Wait1FPS;

    // 6. The view loader, the context stack and the event manager, in this order; the sound and
    // scene managers come into being on first access.
    SetProgress("初始化框架模块", 60);
    UIManager::Create();
    ContextManager::Create();
    EventManager::Create();
    AudioManager::Instance();
    SceneMgr::Instance();
    co_await LocalGlobalSetting::Wait1FPS;

    // 7. The skin index before the game-data manager.
    SetProgress("初始化2048游戏模块", 80);
    services().configeManager->Initialize();
    services().gameDataManager->Initialize();
    if (services().gameDataManager->m_ProcessOpen() == 0)
        services().gameDataManager->GAOpen();
    co_await LocalGlobalSetting::Wait1FPS;

    // 8. A moment on the full bar.
    SetProgress("初始化完成,等待进入游戏", 100);
    co_await engine::WaitSeconds{kEnterDelay};

    // 9.
    EnterHome();
    co_await LocalGlobalSetting::Wait1FPS;

    // 10.
    const float loadTime = static_cast<float>(RealTimeNow() - m_LaunchStartTime);
    AppServices::Instance().analyticsTool->EventBuild("APP_LOAD_FINISH",
                                                      {{"loadTime", GeneralFloat(loadTime)}});
    m_Finished = true;
}

void GameLaunch::EnterHome() {
    LaunchView::SetActive(false);
    AppServices& services = AppServices::Instance();
    if (services.gameData->HasFinishTutorial()) {
        if (GlobalGameManager* manager = GlobalGameManager::Instance())
            manager->LaunchToHome();
        return;
    }
    ContextManager::Instance().Push(std::make_shared<LaunchGuideContext>(), true);
    services.battleManager->StartHeart();
}

void GameLaunch::SetProgress(const std::string& context, int progress) {
    // The label is not shown; the log keeps it, so that a launch that stops says where.
    engine::Log::Info("Launch " + std::to_string(progress) + "%: " + context);
    LaunchView::SetProgress(context, progress);
}

}  // namespace zentrapix
