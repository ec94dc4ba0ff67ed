#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "app/AppServices.h"
#include "app/services/IGameDataManager.h"
#include "engine/render/Sprite.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "ui/SkinType.h"

namespace testing_support {

// The game-data manager as far as the skins ask it: the skin in use and the skins one can buy.
class SkinGameData final : public zentrapix::IGameDataManager {
  public:
    void Initialize() override {}
    int m_ProcessOpen() const override { return 1; }
    void GAOpen() override {}
    zentrapix::SkinType UseSkinType() const override { return useSkin; }
    bool SkinMeetBuyCondition(zentrapix::SkinType type) const override { return affordable.contains(type); }

    zentrapix::SkinType useSkin = zentrapix::SkinType::NOTEBOOK;
    std::set<zentrapix::SkinType> affordable;
};

// A headless engine over a resource folder of the test's own, which takes copies of the build's baked
// pictures under the names a test needs, with the skin in use set by the test.
class SkinTest : public EngineTest {
  protected:
    SkinTest() {
        Eng().GetResources().SetRoot(resources.Str());
        auto data = std::make_unique<SkinGameData>();
        gameData = data.get();
        zentrapix::AppServices::Instance().gameDataManager = std::move(data);
    }
    ~SkinTest() override { zentrapix::AppServices::Reset(); }

    // Copies the baked picture `baked` ("UI/DAY/note2") to `path` ("UI/NOTEBOOK/note2") here.
    void AddPicture(const std::string& path, const std::string& baked) {
        const auto target = resources.Path() / (path + ".png");
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(std::string(ZENTRAPIX_BINARY_DIR) + "/assets-baked/" + baked + ".png",
                                   target, std::filesystem::copy_options::overwrite_existing);
    }
    void AddPicture(const std::string& path) { AddPicture(path, path); }
    void RemovePicture(const std::string& path) {
        std::filesystem::remove(resources.Path() / (path + ".png"));
        Eng().GetResources().ClearCache();
    }
    void WriteFile(const std::string& path, const std::string& bytes) {
        const auto target = resources.Path() / path;
        std::filesystem::create_directories(target.parent_path());
        std::ofstream(target, std::ios::binary) << bytes;
    }
    std::shared_ptr<engine::Sprite> Picture(const std::string& path) {
        return Eng().GetResources().Load<engine::Sprite>(path);
    }
    static std::string NameOf(const std::shared_ptr<engine::Sprite>& sprite) {
        return sprite ? sprite->Name() : std::string("(none)");
    }

    TempDir resources;
    SkinGameData* gameData = nullptr;
};

}  // namespace testing_support
