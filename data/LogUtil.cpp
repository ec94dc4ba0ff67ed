/*
 * Writes error lines only while a switch is on, and keeps its value in one function-local static
 * that IsOn fills and Reset empties.
 */
#include "data/LogUtil.h"

#include <filesystem>

#include "engine/app/Log.h"
#include "engine/core/Engine.h"

namespace zentrapix {

std::optional<bool>& LogUtil::Decision() {
    static std::optional<bool> decision;
    return decision;
}

bool LogUtil::IsOn() {
    std::optional<bool>& decision = Decision();
    if (decision)
        return *decision;
    engine::Engine* engine = engine::Engine::TryInstance();
    if (!engine)
        return false;  // nothing to read yet; decide once an engine runs
    // With the error_code overload a failed file check reads as false instead of throwing; a
    // setting of 1 skips the check.
    std::error_code error;
    decision = engine->Prefs().GetInt("test_log", 0) == 1 ||
               std::filesystem::exists(std::filesystem::path(engine->App().DataPath()) / "log.bin", error);
    return *decision;
}

void LogUtil::LogError(std::string_view msg) {
    if (IsOn())
        engine::Log::Error(msg);
}

void LogUtil::Reset() {
    Decision().reset();
}

}  // namespace zentrapix
