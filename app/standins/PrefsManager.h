#pragma once

#include <optional>
#include <string>

#include "app/services/IPrefsManager.h"

namespace zentrapix::standins {

// Stands in for the save file: the engine's settings store already is open.
class PrefsManager final : public IPrefsManager {
  public:
    void Initialize(bool autoSaveData, const std::optional<std::string>& encryptionCodeword) override {
        ++initializeCalls;
        lastAutoSave = autoSaveData;
        lastHadCodeword = encryptionCodeword.has_value();
    }

    int initializeCalls = 0;
    bool lastAutoSave = false;
    bool lastHadCodeword = false;
};

}  // namespace zentrapix::standins
