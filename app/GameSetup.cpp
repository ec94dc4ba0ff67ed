/*
 * Prepares an engine to run the game: it fills the component registry that templates are read
 * with, installs the template scene source, and hands the view layer the functions through which
 * it reaches translated texts, saved switches, the sound state and analytics. Those functions look
 * up their service or manager when they are called, not when they are installed. The request for
 * the first scene comes last, once all of this is in place.
 */
#include "app/GameSetup.h"

#include "ads/AdTemplateReaders.h"
#include "app/AppServices.h"
#include "app/AppTemplateReaders.h"
#include "app/LocalGlobalSetting.h"
#include "engine/anim/AnimTemplateReaders.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleTemplateReaders.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/templates/TemplateSceneSource.h"
#include "engine/ui/UiTemplateReaders.h"
#include "gameplay/EffectTemplateReaders.h"
#include "gameplay/GameDataManager.h"
#include "gameplay/GameplayTemplateReaders.h"
#include "gameplay/NextValueWeights.h"
#include "gameplay/ViewTemplateReaders.h"
#include "ui/AnimTemplateReaders.h"
#include "ui/AudioTemplateReaders.h"
#include "ui/ContextManager.h"
#include "ui/CutoutTemplateReaders.h"
#include "ui/DialogTemplateReaders.h"
#include "ui/LangProxy.h"
#include "ui/LangTemplateReaders.h"
#include "ui/SkinTemplateReaders.h"
#include "ui/SoundSettings.h"
#include "ui/UiComponentReaders.h"
#include "ui/ViewAnalytics.h"

namespace zentrapix {

// Each call fills a fresh registry; SetUpGame passes it straight to the template loader and keeps
// no copy. The engine is used here only for its resources, which the animation readers take.
std::shared_ptr<engine::ComponentRegistry> MakeComponentRegistry(engine::Engine& engine) {
    auto registry = std::make_shared<engine::ComponentRegistry>();
    engine::RegisterUiTemplateReaders(*registry);
    engine::RegisterAnimTemplateReaders(*registry, engine.GetResources());
    engine::RegisterParticleTemplateReaders(*registry);
    RegisterUiComponentReaders(*registry);
    RegisterAudioTemplateReaders(*registry);  // after the UI readers: its ButtonAudio reads a field
    RegisterSkinTemplateReaders(*registry);
    RegisterUiAnimTemplateReaders(*registry);
    RegisterCutoutTemplateReaders(*registry);
    RegisterLangTemplateReaders(*registry);
    RegisterNextValueWeightsReader(*registry);
    RegisterAppTemplateReaders(*registry);
    RegisterDialogTemplateReaders(*registry);
    RegisterEffectTemplateReaders(*registry);
    RegisterGameplayTemplateReaders(*registry);
    RegisterGameViewTemplateReaders(*registry);
    RegisterAdTemplateReaders(*registry);
    return registry;
}

void SetUpGame(engine::Engine& engine, const std::string& firstScene) {
    engine::RegisterTemplateLoader(engine.GetResources(), MakeComponentRegistry(engine));
    engine::InstallTemplateSceneSource(engine.Scenes());
    // Tips and the network-error hint go through the text table.
    ContextManager::Instance().SetTextTranslator(
        [](const std::string& text) { return LangProxy::Translate(text); });
    // The interface sound switches are entries of the save file; the game sounds follow the game
    // data's sound switch.
    SoundSettings::SetSavedInts({[](const std::string& key, int fallback) {
                                     // The save file service must be in place before the first
                                     // switch is read or written.
                                     return AppServices::Instance().prefsManager->GetInt(key, fallback);
                                 },
                                 [](const std::string& key, int value) {
                                     AppServices::Instance().prefsManager->SetInt(key, value);
                                 }});
    SoundSettings::SetGameAudioSwitch([] {
        const GameDataManager* data = GameDataManager::Existing();
        // With no game-data manager yet the sound counts as on; after that m_Audio is read afresh
        // at each query.
        return !data || data->m_Audio;
    });
    ViewAnalytics::SetSink([](const std::string& event, AnalyticsParams params) {
        AppServices::Instance().analyticsTool->EventBuild(event, std::move(params));
    });
    // An empty name means the launcher scene. Another name is passed on unchecked; RunGame tests
    // it with Exists after this function returns and exits with code 2 if it is unknown.
    engine.Scenes().LoadScene(firstScene.empty() ? std::string(LocalGlobalSetting::SCENE_LAUNCHER)
                                                 : firstScene);
}

}  // namespace zentrapix
