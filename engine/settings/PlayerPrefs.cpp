/*
 * Loads typed settings from one JSON file into a map, serves reads and writes from that map, and
 * writes it back on Save. Open must be given a folder before anything can reach the disk. Setters
 * and deletes raise m_Dirty only when the contents change, so Save returns at once when there is
 * nothing new.
 */
#include "engine/settings/PlayerPrefs.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/app/Log.h"

namespace engine {

namespace fs = std::filesystem;

void PlayerPrefs::Open(const std::string& folder) {
    // Values changed since the last Save are dropped here, so save before opening another folder.
    m_Values.clear();
    m_Dirty = false;
    m_Path = folder.empty() ? std::string() : folder + "/PlayerPrefs.json";
    if (m_Path.empty() || !fs::exists(m_Path))
        return;

    std::ifstream in(m_Path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text yields a discarded value that is not an object, so it
    // takes the damaged-file path below.
    nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    bool valid = root.is_object();
    if (valid) {
        for (auto& [key, entry] : root.items()) {
            // Exactly one type tag is accepted: {"int": 3} loads as int 3, while {"int": 3,
            // "float": 1} or an unknown tag makes the whole store count as damaged.
            if (entry.is_object() && entry.size() == 1) {
                if (auto it = entry.find("int"); it != entry.end() && it->is_number_integer()) {
                    m_Values[key] = it->get<int>();
                    continue;
                }
                if (auto it = entry.find("float"); it != entry.end() && it->is_number()) {
                    m_Values[key] = it->get<float>();
                    continue;
                }
                if (auto it = entry.find("string"); it != entry.end() && it->is_string()) {
                    m_Values[key] = it->get<std::string>();
                    continue;
                }
            }
            valid = false;
            break;
        }
    }
    if (valid)
        return;

    // Keep the damaged file for inspection and start from an empty store.
    m_Values.clear();
    const std::string aside = m_Path + ".corrupt";
    std::error_code ec;
    fs::rename(m_Path, aside, ec);
    Log::Error("Settings store " + m_Path + " is damaged; moved it to " + aside + " and started empty" +
               (ec ? " (move failed: " + ec.message() + ")" : std::string()));
}

int PlayerPrefs::GetInt(const std::string& key, int fallback) const {
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        return fallback;
    // A value of another type gives the fallback, with no conversion: after SetFloat("a", 2),
    // GetInt("a", 7) returns 7.
    if (auto* v = std::get_if<int>(&it->second))
        return *v;
    return fallback;
}

float PlayerPrefs::GetFloat(const std::string& key, float fallback) const {
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        return fallback;
    if (auto* v = std::get_if<float>(&it->second))
        return *v;
    return fallback;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) const {
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        return fallback;
    if (auto* v = std::get_if<std::string>(&it->second))
        return *v;
    return fallback;
}

void PlayerPrefs::Set(const std::string& key, Value value) {
    auto it = m_Values.find(key);
    // Variants compare by type and value, so replacing int 1 with float 1 is a change, while
    // setting int 1 again leaves the store clean.
    if (it != m_Values.end() && it->second == value)
        return;
    m_Values[key] = std::move(value);
    m_Dirty = true;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) const {
    return m_Values.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (m_Values.erase(key))
        m_Dirty = true;
}

void PlayerPrefs::DeleteAll() {
    if (m_Values.empty())
        return;
    m_Values.clear();
    m_Dirty = true;
}

bool PlayerPrefs::Save() {
    if (!m_Dirty)
        return true;
    if (m_Path.empty()) {
        m_Dirty = false;
        return true;
    }
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : m_Values) {
        if (auto* i = std::get_if<int>(&value))
            root[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value))
            root[key] = {{"float", *f}};
        else
            root[key] = {{"string", std::get<std::string>(value)}};
    }
    const std::string text = root.dump(1);
    // The temporary file sits beside the target, so the rename stays within one folder and
    // replaces the old store in a single step.
    const std::string temp = m_Path + ".tmp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    bool ok = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // ok is tested last so that the flush and the sync still run after a short write, while the
    // earlier failure is kept.
    ok = file && std::fflush(file) == 0 && ok;
    if (file)
        ok = fsync(fileno(file)) == 0 && ok;
    if (file)
        std::fclose(file);
    std::error_code ec;
    // Renaming only after a successful sync keeps a half-written file from taking the store's
    // name.
    if (ok)
        fs::rename(temp, m_Path, ec);
    // The old store stays in place and m_Dirty stays set, so a later Save tries again.
    if (!ok || ec) {
        Log::Error("Cannot write the settings store " + m_Path);
        fs::remove(temp, ec);
        return false;
    }
    m_Dirty = false;
    return true;
}

}  // namespace engine
