#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zentrapix {

// The key-value save file (PrefsManager): typed entries in sections by value type. The same key
// text may live once in each section; a getter only sees its own section.
class IPrefsManager {
  public:
    virtual ~IPrefsManager() = default;
    // Opens the save file; the launch passes false and no codeword.
    virtual void Initialize(bool autoSaveData, const std::optional<std::string>& encryptionCodeword) = 0;

    // Overwrite the entry with that key in the value's section, or append one.
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;

    // The value of the first entry with that key in the section, else `defaultValue`.
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;

    // Some section holds an entry with that key.
    virtual bool HasKey(const std::string& key) = 0;

    // Writes every entry to the file now; false (and a log line) when it could not be written.
    virtual bool ManualySave() = 0;

    // An entry did not hold what its reader expects: keeps a copy of the file as it is now for
    // inspection (its next save replaces the entry).
    virtual void KeepDamagedCopy(const std::string& reason) = 0;
};

}  // namespace zentrapix
