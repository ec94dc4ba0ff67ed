/*
 * Checks how binary assets are loaded from a folder on disk, at once and through an awaited
 * request. The fixture writes one file inside the resource root and one just outside it, and each
 * test then asks for assets by path. The async test drives the order by hand: FinishPendingReads
 * comes first, then Step, because results reach the routine only through the frame loop.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/routine/Routine.h"
#include "support/EngineFixture.h"

namespace {

class ResourcesTest : public testing_support::EngineTest {
  protected:
    ResourcesTest() {
        std::filesystem::create_directories(dataDir.Path() / "res/Data");
        std::ofstream(dataDir.File("res/Data/Lang.bytes")) << "table";
        std::ofstream(dataDir.File("res/outside.bytes")) << "secret";
        // The root is res/Data, so "../outside" names a file that really exists; a null for it
        // shows the path was refused, not merely missing.
        Eng().GetResources().SetRoot(dataDir.File("res/Data"));
    }
};

TEST_F(ResourcesTest, LoadsByPathWithoutExtensionAndCachesWhileHeld) {
    auto& res = Eng().GetResources();
    auto first = res.Load<engine::BinaryAsset>("Lang");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Text(), "table");
    EXPECT_EQ(res.Load<engine::BinaryAsset>("Lang"), first) << "a held asset comes from the cache";
}

TEST_F(ResourcesTest, MissingOrEscapingPathsAreLoggedNulls) {
    auto& res = Eng().GetResources();
    EXPECT_EQ(res.Load<engine::BinaryAsset>("Nope"), nullptr);
    EXPECT_TRUE(LoggedContaining("Resource not found: Nope"));
    EXPECT_EQ(res.Load<engine::BinaryAsset>("../outside"), nullptr)
        << "paths stay inside the resource folder";
    EXPECT_EQ(res.Load<engine::BinaryAsset>("/etc/passwd"), nullptr);
}

TEST_F(ResourcesTest, AsyncLoadsCompleteOnTheMainThreadAndCanBeAwaited) {
    auto& res = Eng().GetResources();
    std::string text;
    bool missingDone = false;
    auto body = [&]() -> engine::Routine {
        auto request = res.LoadAsync<engine::BinaryAsset>("Lang");
        co_await request;
        text = request->asset ? request->asset->Text() : "null";
        auto missing = res.LoadAsync<engine::BinaryAsset>("Nope");
        co_await missing;
        missingDone = missing->asset == nullptr;
    };
    Eng().StartRoutine(body());
    res.FinishPendingReads();
    EXPECT_TRUE(text.empty()) << "the result arrives through the frame loop";
    Step(2);  // the first frame delivers the read; the routine resumes in the next
    EXPECT_EQ(text, "table");
    // The second request is made only when the routine resumes above, so its read needs a finish
    // and frames of its own.
    res.FinishPendingReads();
    Step(2);
    EXPECT_TRUE(missingDone);
}

}  // namespace
