/*
 * Finds and creates the data folder, and merges two sources of a quit request: the object's own
 * flag and a process-wide one set by signals.
 */
#include "engine/app/Application.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/app/Log.h"

namespace engine {
namespace {
// Global because a signal handler receives no object to work on.
std::atomic<bool> g_SignalQuit{false};

extern "C" void OnQuitSignal(int) {
    g_SignalQuit.store(true);
}
}  // namespace

std::string Application::DefaultDataPath() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/zentrapix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/zentrapix";
    return "./zentrapix-data";
}

const char* Application::Version() {
    return "1.0.0";
}

void Application::SetDataPath(const std::string& folder) {
    m_DataPath = folder.empty() ? DefaultDataPath() : folder;
    std::error_code ec;
    // The error code overload reports failure without throwing; m_DataPath keeps the folder even
    // then.
    std::filesystem::create_directories(m_DataPath, ec);
    if (ec)
        Log::Error("Cannot create the data folder " + m_DataPath + ": " + ec.message());
}

bool Application::QuitRequested() const {
    return m_QuitRequested || g_SignalQuit.load();
}

void Application::InstallSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace engine
