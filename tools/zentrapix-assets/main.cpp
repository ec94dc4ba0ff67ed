/*
 * Passes the arguments without the program name to AssetTool and returns its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/zentrapix-assets/AssetTool.h"

int main(int argc, char** argv) {
    return zentrapix::AssetTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
