#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppServices.h"
#include "data/ZlibCodec.h"
#include "engine/resources/Resources.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "ui/LangProxy.h"
#include "ui/Message.h"

// Text tables written in the test, packaged as the bake packages "Data/Lang".
namespace lang_test {

inline std::string Text(std::string_view key, std::string_view text) {
    return "<key>" + std::string(key) + "</key><string>" + std::string(text) + "</string>";
}
inline std::string Language(std::string_view name, std::string_view texts) {
    return "<key>" + std::string(name) + "</key><dict>" + std::string(texts) + "</dict>";
}
inline std::string PropertyList(std::string_view languages) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" + std::string(languages) +
           "</dict></plist>";
}
inline engine::Bytes Packaged(std::string_view xml) {
    return zentrapix::ZlibCodec::Deflate(xml);
}

// A headless engine whose resources come from a folder of the test's own; the bus is emptied after.
class LangTest : public testing_support::EngineTest {
  protected:
    // The save file that ChangeLanguage writes is the one of this engine's data folder.
    LangTest() {
        zentrapix::AppServices::Reset();
        Eng().GetResources().SetRoot(resources.Str());
    }
    ~LangTest() override {
        zentrapix::Message::RemoveAll();
        zentrapix::AppServices::Reset();
    }

    zentrapix::LangProxy& Lang() { return *zentrapix::LangProxy::Instance(); }

    // Reads a table straight into the service, as a finished background load would.
    void LoadTable(std::string_view xml) {
        ASSERT_TRUE(Lang().LoadText(engine::BinaryAsset{"Data/Lang", Packaged(xml)}));
    }
    void WritePackagedTable(const engine::Bytes& bytes) {
        std::filesystem::create_directories(resources.Path() / "Data");
        std::ofstream out(resources.File("Data/Lang.bytes"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Runs Init to its callback; returns how often the callback ran.
    int InitAndWait() {
        int completions = 0;
        Lang().Init([&completions] { ++completions; });
        Eng().GetResources().FinishPendingReads();
        Eng().StepUntil([&completions] { return completions > 0; }, 1);
        Step(3);  // a second call would have come by now
        return completions;
    }

    testing_support::TempDir resources;
};

}  // namespace lang_test
