#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zentrapix::sim {

// zentrapix-sim, callable in-process: `args` without the program name. Reads a scenario from the
// file argument or from `in`, writes one JSON line per shot to `out` (or, with --autoplay, one line
// of statistics) and problems to `err` as one line. Returns the exit code: 0, 2 for a bad command
// line or scenario (before any output), 1 when the game cannot be set up.
int RunSimTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

std::string SimUsage();

}  // namespace zentrapix::sim
