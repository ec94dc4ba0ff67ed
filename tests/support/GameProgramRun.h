#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace testing_support {

// What a run of the real game program came to: its exit code (-1 when it did not exit normally) and
// everything it printed.
struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

// The game headless at the fixed step with these options.
inline ProgramRun RunGame(const std::string& options) {
    const std::string command =
        std::string(ZENTRAPIX_BINARY_DIR) + "/zentrapix --headless --fixed-dt " + options + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A script of tests/fixtures/scripts played on the data folder `dataDir`.
inline ProgramRun RunScript(const std::string& script, const std::string& dataDir,
                            const std::string& options = "") {
    return RunGame(options + " --data-dir " + dataDir + " --script " + ZENTRAPIX_SOURCE_DIR +
                   "/tests/fixtures/scripts/" + script);
}

}  // namespace testing_support
