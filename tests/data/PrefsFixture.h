#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/AppServices.h"
#include "data/GameData.h"
#include "data/PrefsManager.h"
#include "support/EngineFixture.h"

namespace testing_support {

// A headless engine over a throw-away data folder whose service slots hold fresh real save-file
// store and player data, as the game's defaults have them.
class PrefsTest : public EngineTest {
  protected:
    PrefsTest() { zentrapix::AppServices::Reset(); }
    ~PrefsTest() override { zentrapix::AppServices::Reset(); }

    // A second run of the program over the same data folder.
    void RestartRun() {
        zentrapix::AppServices::Reset();
        Restart();
    }

    zentrapix::PrefsManager& Store() {
        return dynamic_cast<zentrapix::PrefsManager&>(*zentrapix::AppServices::Instance().prefsManager);
    }
    zentrapix::GameData& Data() {
        return dynamic_cast<zentrapix::GameData&>(*zentrapix::AppServices::Instance().gameData);
    }

    std::filesystem::path SavePath() const { return dataDir.Path() / zentrapix::PrefsManager::FILE_NAME; }
    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string SaveText() const { return ReadText(SavePath()); }
    void WriteSave(const std::string& text) const { std::ofstream(SavePath(), std::ios::binary) << text; }
    nlohmann::ordered_json SaveJson() const { return nlohmann::ordered_json::parse(SaveText()); }
};

}  // namespace testing_support
