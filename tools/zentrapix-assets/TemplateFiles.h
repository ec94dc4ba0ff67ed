#pragma once

#include <filesystem>
#include <vector>

#include "tools/zentrapix-assets/AssetBaker.h"

namespace zentrapix {

// Scenes, view templates, prefabs, animation clips and the build settings are JSON that the game reads
// as they are: the bake checks that each one parses and packs it unchanged at the same path.
class TemplateFiles {
  public:
    static constexpr const char* kFolders[] = {"Scenes", "View", "Prefabs", "Anim", "Settings"};
    static std::vector<BakedFile> Bake(const std::filesystem::path& assetsDir);
};

}  // namespace zentrapix
