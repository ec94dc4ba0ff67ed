#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "support/TempDir.h"

namespace testing_support {

// A headless engine at a fixed 1/60 s step over a throw-away data folder, with the log captured.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest() {
        engine::Log::SetObserver([this](engine::Log::Level level, std::string_view line) {
            if (level != engine::Log::Level::Info)
                logged.emplace_back(line);
        });
        m_Engine = std::make_unique<engine::Engine>(Config());
    }
    ~EngineTest() override {
        m_Engine.reset();
        engine::Log::SetObserver(nullptr);
    }

    engine::EngineConfig Config() const {
        engine::EngineConfig config;
        config.dataDir = dataDir.Str();
        config.resourceDir = resourceDir;
        config.fixedStep = true;
        config.writeLogFile = false;
        config.headless = true;
        return config;
    }
    engine::Engine& Eng() { return *m_Engine; }
    engine::Scene& ActiveScene() { return m_Engine->Scenes().ActiveScene(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            m_Engine->Step();
    }
    // Starts a new engine over the same data folder, as a second run of the program would.
    void Restart() {
        m_Engine.reset();
        m_Engine = std::make_unique<engine::Engine>(Config());
    }
    bool LoggedContaining(const std::string& part) const {
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    TempDir dataDir;
    std::string resourceDir;
    std::vector<std::string> logged;

  private:
    std::unique_ptr<engine::Engine> m_Engine;
};

}  // namespace testing_support
