/*
 * Sends each log line to standard error, an optional file and an optional observer. All settings
 * live in one shared sink whose mutex guards both the writes and the setters, so lines from
 * several threads do not mix.
 */
#include "engine/app/Log.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

struct LogSink {
    std::mutex mutex;
    std::FILE* file = nullptr;
    Log::Level consoleLevel = Log::Level::Info;
    Log::Observer observer;
};

// Created on first use, so logging works even during static initialisation.
LogSink& Sink() {
    static LogSink sink;
    return sink;
}

const char* LevelName(Log::Level level) {
    switch (level) {
        case Log::Level::Info:
            return "info";
        case Log::Level::Warning:
            return "warning";
        case Log::Level::Error:
            return "error";
    }
    return "";
}

}  // namespace

void Log::Write(Level level, std::string_view message) {
    LogSink& sink = Sink();
    Observer observer;
    {
        std::lock_guard lock(sink.mutex);
        if (level >= sink.consoleLevel)
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                         message.data());
        if (sink.file) {
            char stamp[32];
            const std::time_t now = std::time(nullptr);
            std::tm tm{};
            localtime_r(&now, &tm);
            std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
            std::fprintf(sink.file, "%s [%s] %.*s\n", stamp, LevelName(level),
                         static_cast<int>(message.size()), message.data());
            // Flushed per line, so that lines already logged survive a crash of the program.
            std::fflush(sink.file);
        }
        // Copied under the lock but called after its release: an observer that logs would
        // otherwise lock the same mutex twice.
        observer = sink.observer;
    }
    if (observer)
        observer(level, message);
}

void Log::SetFile(const std::string& path) {
    LogSink& sink = Sink();
    std::lock_guard lock(sink.mutex);
    if (sink.file)
        std::fclose(sink.file);
    // If opening fails the file is null, and Write skips it.
    sink.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetConsoleLevel(Level level) {
    std::lock_guard lock(Sink().mutex);
    Sink().consoleLevel = level;
}

void Log::SetObserver(Observer observer) {
    std::lock_guard lock(Sink().mutex);
    Sink().observer = std::move(observer);
}

}  // namespace engine
