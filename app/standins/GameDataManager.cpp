/*
 * Keeps the opening flag in the engine's preferences: m_ProcessOpen reads 0 until GAOpen has
 * stored 1.
 */
#include "app/standins/GameDataManager.h"

#include "engine/core/Engine.h"

namespace zentrapix::standins {

int GameDataManager::m_ProcessOpen() const {
    return engine::Engine::Instance().Prefs().GetInt(kProcessOpenKey, 0);
}

void GameDataManager::GAOpen() {
    ++gaOpenCalls;
    engine::Engine::Instance().Prefs().SetInt(kProcessOpenKey, 1);
}

}  // namespace zentrapix::standins
