#pragma once

#include <string>

namespace engine {

// The running program: its persistent data folder, version, quit request and background state.
class Application {
  public:
    // The data folder: `folder` if given, else $XDG_DATA_HOME/zentrapix, else ~/.local/share/zentrapix.
    // It is created if missing.
    void SetDataPath(const std::string& folder);
    const std::string& DataPath() const { return m_DataPath; }
    static std::string DefaultDataPath();
    static const char* Version();

    // Ends the frame loop after this frame; the quit notification is delivered first.
    void Quit() { m_QuitRequested = true; }
    bool QuitRequested() const;
    bool IsBackground() const { return m_Background; }

    // SIGINT and SIGTERM request a quit (and so the quit notification and its save).
    static void InstallSignalHandlers();

  private:
    friend class Engine;
    std::string m_DataPath;
    bool m_QuitRequested = false;
    bool m_Background = false;
};

}  // namespace engine
