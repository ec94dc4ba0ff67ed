#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zentrapix {

// One packaged file, by its path inside the baked folder ("Data/Lang.bytes").
struct BakedFile {
    std::string path;
    std::vector<uint8_t> bytes;
};

// One recipe of the bake: reads its sources from the assets folder and makes packaged files.
struct BakeStep {
    std::string name;
    std::function<std::vector<BakedFile>(const std::filesystem::path& assetsDir)> run;
};

// Builds the packaged resource folder from assets/. Every step runs in memory first; only when all of
// them succeed are the files written (each atomically), so a bad source leaves the folder as it was.
// Output is reproducible: the same sources always give the same bytes.
class AssetBaker {
  public:
    // The packaged file extension that the engine's resource loaders look for with raw bytes.
    static constexpr const char* kBytesExtension = ".bytes";

    static std::vector<BakeStep> DefaultSteps();

    explicit AssetBaker(std::filesystem::path assetsDir, std::vector<BakeStep> steps = DefaultSteps());

    // Runs every step; throws the first AssetError.
    std::vector<BakedFile> Build() const;
    // Build, then write everything under `outDir`; returns the files written.
    std::vector<BakedFile> Bake(const std::filesystem::path& outDir) const;

  private:
    std::filesystem::path m_AssetsDir;
    std::vector<BakeStep> m_Steps;
};

}  // namespace zentrapix
