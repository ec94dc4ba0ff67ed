/*
 * Keeps the save file's entries in `_latestData` and turns getter, setter and save calls into work
 * on that copy. Calls that touch entries reach it through Loaded(), which runs Load() while there
 * is no copy yet. A setter changes the copy and then calls Changed(), which writes the whole file
 * through ManualySave() when auto-save is on. With auto-save off, changes stay in memory until
 * ManualySave() is called. A failed write is logged and does not undo the change in memory.
 */
#include "data/PrefsManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "app/AppServices.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"

namespace zentrapix {

namespace fs = std::filesystem;

namespace {

bool ReadWhole(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream content;
    // An empty file counts as read: inserting nothing sets failbit on `content`, not on `in`, so
    // the caller gets "" and the JSON parser rejects it.
    content << in.rdbuf();
    text = std::move(content).str();
    return !in.bad();
}

// Writes `text` to a temporary file beside `path`, flushes it to the disk and renames it over
// `path`: a reader sees the old file or the new one, never part of one. An error names the cause.
bool WriteAtomically(const fs::path& path, const std::string& text, std::string& error) {
    std::error_code ec;
    // The result is not checked here, because without the folder fopen fails and supplies the
    // error.
    fs::create_directories(path.parent_path(), ec);
    // The temporary file must share the folder with `path`, since a rename cannot cross file
    // systems.
    const fs::path temp = path.string() + ".tmp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    // fflush must come before fsync: the first hands stdio's buffer to the system, the second
    // sends the system's data to the disk.
    bool ok = file && std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
              std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    if (!ok)
        error = std::strerror(errno);
    // The file is closed even after a failed write; testing `ok` last keeps the text of the first
    // error.
    if (file && std::fclose(file) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    if (ok) {
        fs::rename(temp, path, ec);
        ok = !ec;
        error = ec.message();
    }
    if (!ok) {
        fs::remove(temp, ec);
        return false;
    }
    // The rename itself reaches the disk with the folder.
    if (const int folder = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY); folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

}  // namespace

PrefsManager::PrefsManager(fs::path folder) : _folder(std::move(folder)) {}

IPrefsManager& PrefsManager::inst() {
    const auto& slot = AppServices::Instance().prefsManager;
    if (!slot)
        throw std::logic_error("the prefsManager service slot is empty");
    return *slot;
}

fs::path PrefsManager::FilePath() {
    // The engine is asked for its folder only here, so a default-constructed store does not need
    // it yet.
    if (!_folder)
        _folder = fs::path(engine::Engine::Instance().App().DataPath());
    return *_folder / FILE_NAME;
}

void PrefsManager::Initialize(bool autoSaveData, const std::optional<std::string>& encryptionCodeword) {
    // When the entries are already loaded, a further call changes the settings but does not read
    // the file again.
    _hasInit = true;
    _autoSaveData = autoSaveData;
    _encryptionCodeword = encryptionCodeword;
    if (_encryptionCodeword && !_encryptionCodeword->empty())
        engine::Log::Warning("The save file has no scrambled form; it stays plain JSON");
    Loaded();
}

PrefsModel& PrefsManager::Loaded() {
    if (!_latestData)
        Load();
    return *_latestData;
}

void PrefsManager::Load() {
    const fs::path path = FilePath();
    // The empty model must be in place before ManualySave() below: that calls Loaded(), which
    // would otherwise enter Load() again without end.
    _latestData.emplace();
    std::error_code ec;
    if (fs::exists(path, ec)) {
        std::string text;
        std::string problem = "it cannot be read";
        // `problem` keeps its first text when reading fails; FromJsonText replaces it when the
        // text is not a save file.
        if (ReadWhole(path, text)) {
            if (auto model = PrefsModel::FromJsonText(text, problem)) {
                _latestData = std::move(*model);
                return;
            }
        }
        // A damaged file that cannot be moved is left as it is rather than replaced now.
        if (!MoveAside(problem))
            return;
    }
    // The file exists from the first access on.
    ManualySave();
}

bool PrefsManager::MoveAside(const std::string& problem) {
    const fs::path path = FilePath();
    const fs::path aside = path.string() + CORRUPT_SUFFIX;
    std::error_code ec;
    // The rename replaces an earlier corrupt file, so only the latest one is kept.
    fs::rename(path, aside, ec);
    if (ec) {
        engine::Log::Error("Save file " + path.string() + " is damaged (" + problem +
                           ") and cannot be moved to " + aside.string() + " (" + ec.message() +
                           "); starting with an empty store");
        return false;
    }
    engine::Log::Error("Save file " + path.string() + " is damaged (" + problem + "); moved it to " +
                       aside.string() + " and started with an empty store");
    return true;
}

// Copies instead of moving, because the other entries of the file are still in use. The copy shows
// the file as last written, without changes that are only in memory.
void PrefsManager::KeepDamagedCopy(const std::string& reason) {
    const fs::path path = FilePath();
    const fs::path aside = path.string() + CORRUPT_SUFFIX;
    std::error_code ec;
    fs::copy_file(path, aside, fs::copy_options::overwrite_existing, ec);
    engine::Log::Error(
        "Save file " + path.string() + ": " + reason + "; " +
        (ec ? "could not keep a copy (" + ec.message() + ")" : "kept a copy as " + aside.string()) +
        ", the entry is replaced at the next save");
}

bool PrefsManager::ManualySave() {
    const fs::path path = FilePath();
    std::string error;
    // Going through Loaded() means a save that comes first reads the existing file before writing
    // it back.
    if (WriteAtomically(path, Loaded().ToJsonText(), error))
        return true;
    engine::Log::Error("Cannot write the save file " + path.string() + ": " + error);
    return false;
}

// A failed save is not passed on to the setter's caller; the next change writes the whole store
// again.
void PrefsManager::Changed() {
    if (_autoSaveData)
        ManualySave();
}

void PrefsManager::SetString(const std::string& key, const std::string& value) {
    Loaded().Put<std::string>(key, value);
    Changed();
}

void PrefsManager::SetInt(const std::string& key, std::int32_t value) {
    Loaded().Put<std::int32_t>(key, value);
    Changed();
}

void PrefsManager::SetFloat(const std::string& key, float value) {
    // A refused value leaves the entry as it was and triggers no save.
    if (!std::isfinite(value)) {
        engine::Log::Warning("Save file: refused a float that is not finite under \"" + key + "\"");
        return;
    }
    Loaded().Put<double>(key, value);
    Changed();
}

// Goes to BoolData, whereas SetValue<bool> stores 1 or 0 in IntData, so GetBool does not see flags
// stored that way.
void PrefsManager::SetBool(const std::string& key, bool value) {
    Loaded().Put<bool>(key, value);
    Changed();
}

std::string PrefsManager::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string* value = Loaded().Find<std::string>(key);
    return value ? *value : defaultValue;
}

std::int32_t PrefsManager::GetInt(const std::string& key, std::int32_t defaultValue) {
    const std::int32_t* value = Loaded().Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float PrefsManager::GetFloat(const std::string& key, float defaultValue) {
    const double* value = Loaded().Find<double>(key);
    if (!value)
        return defaultValue;
    // A hand-edited file may hold a double beyond float's range.
    constexpr double kMax = std::numeric_limits<float>::max();
    // Converting an out-of-range double to float is undefined, so 1e300 is first clamped to
    // float's maximum.
    return static_cast<float>(std::clamp(*value, -kMax, kMax));
}

bool PrefsManager::GetBool(const std::string& key, bool defaultValue) {
    const bool* value = Loaded().Find<bool>(key);
    return value ? *value : defaultValue;
}

// Looks in all sections, so it can be true while GetInt returns its default, as for a key stored
// only as text.
bool PrefsManager::HasKey(const std::string& key) {
    return Loaded().HasKey(key);
}

}  // namespace zentrapix
