#pragma once

#include <filesystem>
#include <vector>

#include "tools/zentrapix-assets/AssetBaker.h"

namespace zentrapix {

// The bake step of the game's sounds: renders every recipe under assets/Sounds (*.json, in path order)
// with the project's synthesiser and packages each clip as 16-bit mono WAV at its resource path.
class SoundBaker {
  public:
    static constexpr const char* kSourceFolder = "Sounds";
    static constexpr const char* kRecipeExtension = ".json";
    static constexpr const char* kClipExtension = ".wav";

    static std::vector<BakedFile> Bake(const std::filesystem::path& assetsDir);
};

}  // namespace zentrapix
