/*
 * Moves the app between its screens and reacts to the back key, backgrounding and quitting. A
 * change of scene empties the context stack except for the loading view, asks the scene manager
 * for the new scene and pushes that scene's first context from the load callback. Services are
 * fetched from AppServices at each use; what this class keeps itself is the pause state, which
 * TryShowAd writes on a pause and reads on the return.
 */
#include "app/GlobalGameManager.h"

#include <functional>
#include <memory>

#include "app/AppServices.h"
#include "app/HomeContext.h"
#include "app/LocalGlobalSetting.h"
#include "app/SceneMgr.h"
#include "app/standins/BattleBaseContext.h"
#include "engine/core/Engine.h"
#include "engine/input/Key.h"
#include "gameplay/GameContext.h"
#include "ui/ContextManager.h"
#include "ui/DialogContext.h"
#include "ui/Message.h"
#include "ui/MsgSubType.h"
#include "ui/MsgType.h"
#include "ui/TipContext.h"
#include "ui/UIType.h"

namespace zentrapix {

namespace {
// Every scene change empties the stack but for the loading view, which covers the change.
void PopAllButLoading() {
    ContextManager::Instance().PopAll({&UIType::SceneLoadingView()});
}

// Loads a scene under the loading view; nothing once the app is quitting and the scene manager gone.
void LoadUnderLoadingView(const char* scene, std::function<void()> loaded, float delay) {
    if (SceneMgr* scenes = SceneMgr::Instance())
        scenes->LoadSceneAsync(scene, true, std::move(loaded), delay);
}
}  // namespace

double GlobalGameManager::Now() {
    return engine::Engine::Instance().GetTime().unscaledTime();
}

void GlobalGameManager::StartGame(const std::string& source, float delay) {
    AppServices& services = AppServices::Instance();
    services.analyticsTool->EventBuild("GameStart", {{"source", source}});
    services.adTool->RequestDefault(source);
    // The stack is emptied before the load is asked for; popping afterwards could take away the
    // context that the load callback pushes.
    PopAllButLoading();
    LoadUnderLoadingView(
        LocalGlobalSetting::SCENE_MAIN,
        [] { ContextManager::Instance().Push(std::make_shared<GameContext>(), true); }, delay);
}

// Unlike StartGame, this requests no ad and leaves the context stack as it is.
void GlobalGameManager::RestartGame(const std::string& source, float /*delay*/) {
    AppServices& services = AppServices::Instance();
    services.analyticsTool->EventBuild("GameRestart", {{"source", source}});
    services.gameManager->GameRestart();
}

void GlobalGameManager::ResurrectionGame() {
    AppServices& services = AppServices::Instance();
    services.analyticsTool->EventBuild("GameResurrection");
    services.adTool->RequestDefault("ReviveGame");
    // The heart is taken before REVIVE_GAME goes out, so code that reads the count in response
    // gets the reduced number.
    services.gameData->ChangeItemCnt(IGameData::ItemType::Heart, -1);
    Message::Send(MsgType::REVIVE_GAME);
    services.gameManager->ContinueGame();
}

void GlobalGameManager::ToHome(const std::string& source, float delay) {
    AppServices::Instance().adTool->RequestDefault(source);
    PopAllButLoading();
    Message::Send(MsgType::GAME_PLAY_STATE, MsgSubType::GAME_STOP);
    LoadUnderLoadingView(
        LocalGlobalSetting::SCENE_HOME,
        [] { ContextManager::Instance().Push(std::make_shared<HomeContext>(false), true); }, delay);
}

void GlobalGameManager::LaunchToHome() {
    PopAllButLoading();
    LoadUnderLoadingView(
        LocalGlobalSetting::SCENE_HOME,
        [] {
            AppServices& services = AppServices::Instance();
            // Worked out in the load callback, and the limit itself counts: were it 3, the third
            // start would already ask for the ad. HomeContext only carries the wish; HomeView acts
            // on it when the start button is pressed.
            const bool needStartIntAd =
                services.gameData->startAppCnt() >= LocalGlobalSetting::INT_AD_APP_START_CNT;
            ContextManager::Instance().Push(std::make_shared<HomeContext>(needStartIntAd), true);
            services.battleManager->StartHeart();
        },
        0);
}

void GlobalGameManager::Update() {
    if (engine::Engine::Instance().GetInput().GetKeyDown(engine::Key::Escape) &&
        !AppServices::Instance().AdCoversScreen())
        OnBackKey();
}

void GlobalGameManager::OnBackKey() {
    ContextManager& contexts = ContextManager::Instance();
    // A battle context on top is closed by the key in whichever scene it lies, so this test has to
    // come before the one for the main scene.
    const ContextPtr top = contexts.PeekOrNull<TipContext>();
    if (top && dynamic_cast<const standins::BattleBaseContext*>(top.get())) {
        contexts.Pop(top->ViewType, true);
        return;
    }
    // The game screen handles the key itself.
    if (engine::Engine::Instance().Scenes().ActiveScene().Name() == LocalGlobalSetting::SCENE_MAIN)
        return;
    PushExitDialog();
}

void GlobalGameManager::PushExitDialog() {
    // The callback only requests the quit: RunGame's loop sees it before its next step, leaves,
    // and then calls NotifyQuit.
    auto dialog = std::make_shared<DialogContext>(
        kExitTitle, kExitContent, [] { engine::Engine::Instance().App().Quit(); }, nullptr, false,
        UIType::ExitAffirmView());
    dialog->okText = kExitOkText;
    dialog->centerText = kExitCenterText;
    // A second press while the dialog is open re-enters it: the stack does not stack same-class
    // contexts.
    ContextManager::Instance().Push(std::move(dialog), true);
}

void GlobalGameManager::OnApplicationPause(bool pause) {
    AppServices& services = AppServices::Instance();
    if (pause) {
        services.gameData->SaveData(true);
        services.thirdSDK->OnPause();
        Message::Send(MsgType::GAME_PLAY_STATE, MsgSubType::GAME_PAUSE);
    } else {
        Message::Send(MsgType::GAME_PLAY_STATE, MsgSubType::GAME_RESUME);
        services.thirdSDK->OnResume();
        // With the number configuration ready, Init runs at once; otherwise a routine fetches it
        // and this handler goes on without waiting. A logged-in account skips both.
        if (!services.blockManager->isLogin()) {
            if (services.numberConfig->isInited())
                services.spriteManager->Init();
            else
                StartRoutine(services.numberHelper->RequestRemoteConfig({}));
        }
    }
    TryShowAd(pause);
}

void GlobalGameManager::TryShowAd(bool pause) {
    IAdTool& ads = *AppServices::Instance().adTool;
    if (pause) {
        // A pause under an ad leaves pauseStartTime at its old value; the flag keeps the return
        // from being measured against it.
        isStandardPause = !ads.IsShowing();
        if (isStandardPause)
            pauseStartTime = Now();
        return;
    }
    // An ad sends the app to the background itself; coming back from it shows nothing.
    if (!isStandardPause || ads.IsShowing())
        return;
    ads.RequestIntDefault(kAppResumeSource);
    // Reaching the limit is enough: with a limit of 30 and a pause begun at 100, a return at 130
    // shows the ad and one at 129 does not.
    if (Now() - pauseStartTime >= AppServices::Instance().numberConfig->APP_RESUME_TIME_AD())
        ads.ShowIntAd(IAdTool::IntType::CDT123, kAppResumeSource, nullptr, nullptr);
}

void GlobalGameManager::OnApplicationQuit() {
    AppServices::Instance().gameData->SaveData(true);
}

}  // namespace zentrapix
