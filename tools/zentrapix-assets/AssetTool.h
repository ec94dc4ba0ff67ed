#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zentrapix {

// The `zentrapix-assets` program: bakes assets/ into the packaged resource folder and decodes or
// encodes the packaged formats (text table, game configuration, save file) for inspection.
class AssetTool {
  public:
    // Runs one command line (without the program name). Exit codes: 0 done; 1 usage error or an output
    // that cannot be written; 2 an input that does not read, inflate, parse or hold a required field,
    // with one line "FILE: what failed" on `err` and nothing written.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static std::string Usage();
};

}  // namespace zentrapix
