#pragma once

#include <memory>

#include "app/Singleton.h"
#include "app/services/IAdTool.h"
#include "app/services/IAnalyticsTool.h"
#include "app/services/IBattleManager.h"
#include "app/services/IBlockManager.h"
#include "app/services/IConfigeManager.h"
#include "app/services/IGameData.h"
#include "app/services/IGameDataManager.h"
#include "app/services/IGameManager.h"
#include "app/services/ILangProxy.h"
#include "app/services/INumberConfig.h"
#include "app/services/INumberHelper.h"
#include "app/services/IPrefsManager.h"
#include "app/services/ISpriteManager.h"
#include "app/services/IThirdSDK.h"
#include "app/services/IVelmorConfig.h"

namespace zentrapix {

// The operations of other subsystems that the launch and the global manager call, each behind the
// interface of the class that provides it. Until a subsystem is built its slot holds the stand-in of
// app/standins/, which completes at once (and records what it was asked, for tests); a subsystem
// that lands puts its own implementation in the slot. A plain singleton: tests Reset() it.
class AppServices : public Singleton<AppServices> {
  public:
    AppServices();

    std::unique_ptr<IVelmorConfig> velmorConfig;
    std::unique_ptr<ILangProxy> langProxy;
    std::unique_ptr<IThirdSDK> thirdSDK;
    std::unique_ptr<IAdTool> adTool;
    std::unique_ptr<INumberHelper> numberHelper;
    std::unique_ptr<INumberConfig> numberConfig;
    std::unique_ptr<IPrefsManager> prefsManager;
    std::unique_ptr<IGameData> gameData;
    std::unique_ptr<IConfigeManager> configeManager;
    std::unique_ptr<IGameDataManager> gameDataManager;
    std::unique_ptr<IGameManager> gameManager;
    std::unique_ptr<IBattleManager> battleManager;
    std::unique_ptr<IBlockManager> blockManager;
    std::unique_ptr<ISpriteManager> spriteManager;
    std::unique_ptr<IAnalyticsTool> analyticsTool;

    // A full-screen ad is up: it owns the screen and the back key until it closes.
    bool AdCoversScreen() const { return adTool && adTool->IsShowing(); }
};

}  // namespace zentrapix
