#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppServices.h"
#include "app/GameSetup.h"
#include "app/standins/AdTool.h"
#include "app/standins/BlockManager.h"
#include "app/standins/GameData.h"
#include "app/standins/NumberConfig.h"
#include "engine/core/Engine.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/templates/TemplateSceneSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/HeldAdTool.h"
#include "support/StandInServices.h"
#include "ui/ContextManager.h"
#include "ui/EventManager.h"
#include "ui/Message.h"
#include "ui/MsgSubType.h"
#include "ui/MsgType.h"
#include "ui/UIManager.h"
#include "ui/ViewAnalytics.h"

// The dialogs, tips and the notice strip as the game loads them: the baked templates and clips,
// the game's component registry, and stand-ins in the service slots they read.
namespace dialog_test {

using testing_support::HeldAdTool;

// The play-state messages sent on the bus.
class PlayStates {
  public:
    // The bus holds a listener bound to this object, so the destructor must take it off again. No
    // handle is kept: removal names the same object and method.
    PlayStates() {
        zentrapix::Message::AddListener(zentrapix::MsgType::GAME_PLAY_STATE,
                                        zentrapix::MessageListener(this, &PlayStates::On));
    }
    ~PlayStates() {
        zentrapix::Message::RemoveListener(zentrapix::MsgType::GAME_PLAY_STATE,
                                           zentrapix::MessageListener(this, &PlayStates::On));
    }
    std::vector<zentrapix::MsgSubType> seen;

  private:
    // The pointer form of any_cast gives null for another payload type, so such messages are
    // skipped instead of throwing.
    void On(const std::any& payload) {
        if (const auto* state = std::any_cast<zentrapix::MsgSubType>(&payload))
            seen.push_back(*state);
    }
};

class DialogTest : public testing_support::EngineTest {
  protected:
    DialogTest() {
        Eng().GetResources().SetRoot(ZENTRAPIX_BINARY_DIR "/assets-baked");
        engine::RegisterTemplateLoader(Eng().GetResources(), zentrapix::MakeComponentRegistry(Eng()));
        engine::InstallTemplateSceneSource(Eng().Scenes());
        zentrapix::ViewAnalytics::SetSink([](const std::string&, zentrapix::AnalyticsParams) {});

        zentrapix::AppServices& services = zentrapix::AppServices::Instance();
        services.adTool = std::make_unique<zentrapix::standins::AdTool>();
        services.numberConfig = std::make_unique<zentrapix::standins::NumberConfig>();
        services.gameData = std::make_unique<zentrapix::standins::GameData>();
        services.blockManager = std::make_unique<zentrapix::standins::BlockManager>();
    }
    ~DialogTest() override { testing_support::ResetAppSingletons(); }

    zentrapix::ContextManager& Stack() { return zentrapix::ContextManager::Instance(); }
    zentrapix::AppServices& Services() { return zentrapix::AppServices::Instance(); }
    zentrapix::standins::AdTool& Ads() {
        return static_cast<zentrapix::standins::AdTool&>(*Services().adTool);
    }
    HeldAdTool& HoldAds() {
        auto held = std::make_unique<HeldAdTool>();
        // Taken before the move: ownership passes to the slot but the object keeps its address.
        // The reference is good until the slot is filled anew or reset.
        HeldAdTool& ref = *held;
        Services().adTool = std::move(held);
        return ref;
    }

    engine::Node* View(const zentrapix::UIType& type) {
        return zentrapix::UIManager::Instance().FindSingleUI(type);
    }
    template <class T>
    T* ViewComponent(const zentrapix::UIType& type) {
        engine::Node* view = View(type);
        return view ? view->GetComponent<T>() : nullptr;
    }
    bool Shown(const zentrapix::UIType& type) { return View(type) && View(type)->ActiveSelf(); }
    engine::Button* ButtonAt(const zentrapix::UIType& type, const std::string& path) {
        engine::Node* node = View(type) ? View(type)->Find(path) : nullptr;
        return node ? node->GetComponent<engine::Button>() : nullptr;
    }
    std::string TextAt(const zentrapix::UIType& type, const std::string& path) {
        engine::Node* node = View(type) ? View(type)->Find(path) : nullptr;
        auto* label = node ? node->GetComponent<engine::Text>() : nullptr;
        // The marker carries the path, so a failed text comparison names the label that was not
        // found.
        return label ? label->GetText() : "<no label at " + path + ">";
    }
    // Rounds to the nearest frame at 60 per second. A float length of 0.35 is slightly under that
    // value and gives 20.9999996; plain truncation would make it 20, adding 0.5 makes it 21.
    int FramesFor(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }
};

}  // namespace dialog_test
