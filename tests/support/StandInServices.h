#pragma once

#include <memory>

#include "app/AppServices.h"
#include "app/BuildSettings.h"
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
#include "ui/ContextManager.h"
#include "ui/EventManager.h"
#include "ui/Message.h"
#include "ui/UIManager.h"
#include "ui/ViewAnalytics.h"

namespace testing_support {

// Puts a recording stand-in in every service slot a game test does not build for real, so a test
// sees only the subsystem it is about. The game's skin configuration stays real (the board and its
// effects read their colours from it); a test replaces any slot it wants after this.
inline void InstallStandInServices(zentrapix::AppServices& s) {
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

// Forgets every app-wide singleton, so no test inherits the views, listeners or settings of another.
inline void ResetAppSingletons() {
    zentrapix::BuildSettings::Reset();
    zentrapix::ContextManager::Reset();
    zentrapix::UIManager::Reset();
    zentrapix::EventManager::Reset();
    zentrapix::AppServices::Reset();
    zentrapix::Message::RemoveAll();
    zentrapix::ViewAnalytics::SetSink(nullptr);
}

}  // namespace testing_support
