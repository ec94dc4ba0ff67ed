#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace zentrapix {

// File access of the asset tool; failures are AssetErrors naming the file.
class AssetFiles {
  public:
    static std::vector<uint8_t> ReadBytes(const std::filesystem::path& file);
    static std::string ReadText(const std::filesystem::path& file);
    // Writes through a temporary file in the same folder and renames it over the target, so a reader
    // never sees half a file and a failed write leaves the old one. Creates missing folders.
    static void WriteAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes);
};

}  // namespace zentrapix
