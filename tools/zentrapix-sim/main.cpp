#include <iostream>
#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "tools/zentrapix-sim/SimTool.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // Standard output carries the results; standard error keeps to problems, not the game's chatter.
    engine::Log::SetConsoleLevel(engine::Log::Level::Warning);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return zentrapix::sim::RunSimTool(args, std::cin, std::cout, std::cerr);
}
