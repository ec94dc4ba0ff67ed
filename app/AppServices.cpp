#include "app/AppServices.h"

#include "ads/AdTool.h"
#include "analytics/AnalyticsTool.h"
#include "analytics/ThirdSDK.h"
#include "app/standins/BattleManager.h"
#include "app/standins/BlockManager.h"
#include "app/standins/NumberConfig.h"
#include "app/standins/NumberHelper.h"
#include "app/standins/SpriteManager.h"
#include "data/ConfigeManagerSlot.h"
#include "data/GameData.h"
#include "data/PrefsManager.h"
#include "data/VelmorConfigSlot.h"
#include "gameplay/GameDataManagerService.h"
#include "gameplay/GameManagerService.h"
#include "ui/LangProxySlot.h"

namespace zentrapix {

// Members are built in the order the header declares them, whatever the order of this list, so
// keep the two alike.
AppServices::AppServices()
    : velmorConfig(std::make_unique<VelmorConfigSlot>()),
      langProxy(std::make_unique<LangProxySlot>()),
      thirdSDK(std::make_unique<ThirdSdk::ThirdSDK>()),
      adTool(std::make_unique<AdTool>()),
      numberHelper(std::make_unique<standins::NumberHelper>()),
      numberConfig(std::make_unique<standins::NumberConfig>()),
      prefsManager(std::make_unique<PrefsManager>()),
      gameData(std::make_unique<GameData>()),
      configeManager(std::make_unique<ConfigeManagerSlot>()),
      gameDataManager(std::make_unique<GameDataManagerService>()),
      gameManager(std::make_unique<GameManagerService>()),
      battleManager(std::make_unique<standins::BattleManager>()),
      blockManager(std::make_unique<standins::BlockManager>()),
      spriteManager(std::make_unique<standins::SpriteManager>()),
      analyticsTool(std::make_unique<AnalyticsTool>()) {}

}  // namespace zentrapix
