#pragma once

#include <optional>
#include <string>

namespace zentrapix {

// The key-value save file (PrefsManager).
class IPrefsManager {
  public:
    virtual ~IPrefsManager() = default;
    // Opens the save file; the launch passes false and no codeword.
    virtual void Initialize(bool autoSaveData, const std::optional<std::string>& encryptionCodeword) = 0;
};

}  // namespace zentrapix
