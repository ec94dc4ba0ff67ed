/*
 * Keeps preference values in memory, with one map for each value type, and counts the other
 * requests it receives. A setter overwrites the entry in its own map, and the getters share one
 * lookup that falls back to the caller's default. The types do not share entries: a key stored
 * with SetInt is not found by GetString. The maps and counters are public, so calling code can
 * fill or read them directly.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/services/IPrefsManager.h"

namespace zentrapix::standins {

// Stands in for the save file: keeps the entries in memory only and records what it was asked.
class PrefsManager : public IPrefsManager {
  public:
    void Initialize(bool autoSaveData, const std::optional<std::string>& encryptionCodeword) override {
        ++initializeCalls;
        lastAutoSave = autoSaveData;
        // Records the presence of a codeword, not its text; an empty string still counts as one.
        lastHadCodeword = encryptionCodeword.has_value();
    }

    void SetString(const std::string& key, const std::string& value) override { strings[key] = value; }
    void SetInt(const std::string& key, std::int32_t value) override { ints[key] = value; }
    void SetFloat(const std::string& key, float value) override { floats[key] = value; }
    void SetBool(const std::string& key, bool value) override { bools[key] = value; }
    std::string GetString(const std::string& key, const std::string& defaultValue) override {
        return Find(strings, key, defaultValue);
    }
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override {
        return Find(ints, key, defaultValue);
    }
    float GetFloat(const std::string& key, float defaultValue) override {
        return Find(floats, key, defaultValue);
    }
    bool GetBool(const std::string& key, bool defaultValue) override {
        return Find(bools, key, defaultValue);
    }
    bool HasKey(const std::string& key) override {
        // True for a key of whatever type, so a getter of another type may still return its
        // default.
        return strings.count(key) || ints.count(key) || floats.count(key) || bools.count(key);
    }
    bool ManualySave() override {
        ++saves;
        return true;
    }
    void KeepDamagedCopy(const std::string&) override { ++damagedCopies; }

    int initializeCalls = 0;
    bool lastAutoSave = false;
    bool lastHadCodeword = false;
    int saves = 0;
    int damagedCopies = 0;
    std::map<std::string, std::string> strings;
    std::map<std::string, std::int32_t> ints;
    std::map<std::string, float> floats;
    std::map<std::string, bool> bools;

  private:
    // Uses find rather than operator[], because operator[] would insert the missing key and HasKey
    // would then report it.
    template <class T>
    static T Find(const std::map<std::string, T>& section, const std::string& key, T defaultValue) {
        const auto it = section.find(key);
        return it == section.end() ? defaultValue : it->second;
    }
};

}  // namespace zentrapix::standins
