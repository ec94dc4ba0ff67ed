#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Plain-text log lines to standard error and, once the data folder is known, to <data-dir>/log.txt.
// Never log session tokens, keys or other secrets.
class Log {
  public:
    enum class Level { Info, Warning, Error };

    static void Info(std::string_view message) { Write(Level::Info, message); }
    static void Warning(std::string_view message) { Write(Level::Warning, message); }
    static void Error(std::string_view message) { Write(Level::Error, message); }
    static void Write(Level level, std::string_view message);

    // Appends lines to this file from now on (empty path: stop writing a file).
    static void SetFile(const std::string& path);
    // Lines below this level are not written to standard error (the file keeps everything).
    static void SetConsoleLevel(Level level);
    // Every line is also handed to the observer (tests use it to read what was logged).
    using Observer = std::function<void(Level, std::string_view)>;
    static void SetObserver(Observer observer);
};

}  // namespace engine
