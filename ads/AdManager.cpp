/*
 * Builds the ad placements over one shared wrapper, poster and Common, and starts the SDK when
 * Init is called.
 */
#include "ads/AdManager.h"

#include "ads/AdManagerBanner.h"
#include "ads/AdManagerCommon.h"
#include "ads/AdManagerInterstitial.h"
#include "ads/AdManagerNative.h"
#include "ads/AdManagerReward.h"
#include "data/GameUtil.h"
#include "engine/app/Log.h"

namespace zentrapix {

// Common must exist before the placements, which take a reference to it; the declaration order in
// the class ensures this, not the order of this list.
AdManager::AdManager(MopubWrapper::BridgeFactory bridge)
    : m_Wrapper(std::move(bridge)),
      m_Common(std::make_unique<Common>(m_Poster)),
      m_Banner(std::make_unique<Banner>(m_Wrapper, *m_Common, m_Poster)),
      m_Interstitial(std::make_unique<Interstitial>(m_Wrapper, *m_Common, m_Poster)),
      m_Reward(std::make_unique<Reward>(m_Wrapper, *m_Common, m_Poster)),
      m_Native(std::make_unique<Native>(m_Wrapper, *m_Common, m_Poster)) {}

// Defined here, where the placement classes are complete, as unique_ptr needs to delete them.
AdManager::~AdManager() = default;

void AdManager::Init() {
    engine::Log::Info("Mopub init: Start");
    GameUtil::TryCatchAction(
        [this] {
            // initSuccess follows inside the same guarded action, so a throw here skips it and
            // isInited stays false.
            m_Wrapper.Init();
            initSuccess();
        },
        [this](const std::string& error) { initFail(error); });
}

void AdManager::initSuccess() {
    isInited = true;
    engine::Log::Info("Mopub sdk init success ! ");
}

void AdManager::initFail(const std::string& message) {
    engine::Log::Info("Mopub sdk init failed : " + message);
}

void AdManager::Log(const std::string& tag, const std::string& message) {
    engine::Log::Info(GameUtil::Format("AD_LAB_MOPUB MopubAdManager {0} ,{1}", tag, message));
}

}  // namespace zentrapix
