#pragma once

#include "app/CommandLine.h"

namespace zentrapix {

// Runs the game for a parsed command line; returns the process exit code.
int RunGame(const CommandLine& options);

}  // namespace zentrapix
