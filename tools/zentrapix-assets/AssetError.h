#pragma once

#include <stdexcept>
#include <string>

namespace zentrapix {

// A failure of the asset tool, reported as one line "FILE: what failed". Bad input (a file that does not
// read, inflate, parse or hold a required field) exits with 2; an output that cannot be written with 1.
class AssetError : public std::runtime_error {
  public:
    enum class Kind { BadInput, CannotWrite };

    AssetError(const std::string& file, const std::string& what, Kind kind = Kind::BadInput)
        : std::runtime_error(file + ": " + what), m_Kind(kind) {}

    Kind GetKind() const { return m_Kind; }
    int ExitCode() const { return m_Kind == Kind::BadInput ? 2 : 1; }

  private:
    Kind m_Kind;
};

}  // namespace zentrapix
