#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

// The engine's key-value store: int, float and text by key, kept in <data-dir>/PlayerPrefs.json as
// one JSON object mapping each key to {"int": n}, {"float": x} or {"string": s}. Writes are atomic
// (temporary file, flush, rename). A damaged file is moved aside to PlayerPrefs.json.corrupt.
class PlayerPrefs {
  public:
    // Reads the store of this folder (empty folder: memory only, never written).
    void Open(const std::string& folder);
    const std::string& FilePath() const { return m_Path; }

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    bool Dirty() const { return m_Dirty; }
    // Writes the file if anything changed; false (and a log line) if it could not be written.
    bool Save();

  private:
    using Value = std::variant<int, float, std::string>;
    void Set(const std::string& key, Value value);

    std::string m_Path;
    std::map<std::string, Value> m_Values;
    bool m_Dirty = false;
};

}  // namespace engine
