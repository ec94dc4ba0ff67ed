#include "app/BuildSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/app/Log.h"
#include "engine/core/Engine.h"

namespace zentrapix {

namespace {
std::optional<BuildSettings>& Installed() {
    static std::optional<BuildSettings> settings;
    return settings;
}

// Reads one settings file into `values`; a bad file costs only itself.
void MergeFile(const std::string& path, BuildSettings::Values& values) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Warning("build settings: cannot read " + path);
        return;
    }
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Warning("build settings: " + path + " is not a JSON object; skipped");
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else
            engine::Log::Warning("build settings: " + path + ": " + key + " is not a text; skipped");
    }
}
}  // namespace

const BuildSettings& BuildSettings::Current() {
    auto& installed = Installed();
    if (!installed) {
        std::string shipped;
        if (engine::Engine* running = engine::Engine::TryInstance())
            shipped = running->GetResources().Root() + "/Settings/build.json";
        // A run without shipped assets (a unit test's engine) simply has no settings: only the
        // program's own Install() complains about a missing file.
        std::error_code ignored;
        installed = shipped.empty() || !std::filesystem::exists(shipped, ignored) ? FromValues({})
                                                                                  : Load(shipped, "");
    }
    return *installed;
}

void BuildSettings::Install(BuildSettings settings) {
    Installed() = std::move(settings);
}

void BuildSettings::Reset() {
    Installed().reset();
}

BuildSettings BuildSettings::Load(const std::string& shippedFile, const std::string& overrideFile) {
    Values values;
    MergeFile(shippedFile, values);
    if (!overrideFile.empty())
        MergeFile(overrideFile, values);
    // Every key known by then may come from the environment instead.
    for (auto& [key, value] : values)
        if (const char* fromEnvironment = std::getenv(EnvironmentName(key).c_str()))
            value = fromEnvironment;
    return BuildSettings(std::move(values));
}

std::string BuildSettings::Get(std::string_view key) const {
    return Get(key, {});
}

std::string BuildSettings::Get(std::string_view key, std::string_view fallback) const {
    if (const auto it = m_Values.find(key); it != m_Values.end())
        return it->second;
    // A key the files do not know can still be set by the environment.
    if (const char* fromEnvironment = std::getenv(EnvironmentName(key).c_str()))
        return fromEnvironment;
    return std::string(fallback);
}

bool BuildSettings::Has(std::string_view key) const {
    return m_Values.contains(key) || std::getenv(EnvironmentName(key).c_str()) != nullptr;
}

std::string BuildSettings::EnvironmentName(std::string_view key) {
    return "ZENTRAPIX_" + std::string(key);
}

}  // namespace zentrapix
