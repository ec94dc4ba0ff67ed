#pragma once

#include <optional>
#include <string_view>

namespace zentrapix {

// The detailed error log that testers switch on: the int "test_log" = 1 in the engine's settings
// store, or a file "log.bin" in the data folder. The switch is read once, on first use while an
// engine runs, and kept for the life of the process.
class LogUtil {
  public:
    // Writes `msg` as an error line while the switch is on; nothing otherwise.
    static void LogError(std::string_view msg);
    static bool IsOn();
    // Forgets the decision, so the next use reads the store and the data folder again (tests).
    static void Reset();

  private:
    static std::optional<bool>& Decision();
};

}  // namespace zentrapix
