/*
 * Turns the command line into options and lets the game run's result become the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameProgram.h"

int main(int argc, char** argv) {
    // Skips argv[0], the program name: argc 3 gives two arguments.
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = zentrapix::CommandLine::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "zentrapix: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(zentrapix::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    return zentrapix::RunGame(*options);
}
