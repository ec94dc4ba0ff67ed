/*
 * Checks how scenes are loaded, swapped and torn down, in the foreground and in the background.
 * The fixture registers builders for two scenes whose root carries a Marker, and the Markers write
 * to one shared journal, so a test can read the order of waking and destruction from it. Loads
 * take effect while Step runs, not in the call that asks for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "support/EngineFixture.h"

namespace {

struct Marker : engine::Component {
    Marker(std::vector<std::string>& j, std::string t) : journal(&j), tag(std::move(t)) {}
    std::vector<std::string>* journal;
    std::string tag;
    void Awake() override { journal->push_back(tag + ".Awake"); }
    void OnDestroy() override { journal->push_back(tag + ".OnDestroy"); }
};

class SceneTest : public testing_support::EngineTest {
  protected:
    SceneTest() {
        // Registering stores the builder, which runs when its scene loads. It keeps name as a
        // pointer, which stays valid after the loop because it points to a string literal.
        for (const char* name : {"Home", "Main"})
            Eng().Scenes().Register(name, [this, name](engine::Scene& scene) {
                scene.CreateNode(std::string(name) + "Root").AddComponent<Marker>(journal, name);
            });
    }
    // The markers write into the journal when they go; tear the scenes down while it still exists.
    ~SceneTest() override { Eng().Scenes().UnloadAll(); }
    std::vector<std::string> journal;
};

TEST_F(SceneTest, LoadReplacesTheCurrentSceneAtTheEndOfTheFrame) {
    Eng().Scenes().LoadScene("Home");
    EXPECT_EQ(ActiveScene().Name(), "Empty");
    Step();
    EXPECT_EQ(ActiveScene().Name(), "Home");
    EXPECT_NE(ActiveScene().Find("HomeRoot"), nullptr);
    Step(30);
    EXPECT_NEAR(Eng().GetTime().timeSinceLevelLoad(), 0.5, 1e-9);

    Eng().Scenes().LoadScene("Main");
    Step();
    // The old scene is destroyed before the new one wakes, so their objects do not overlap.
    EXPECT_EQ(journal, (std::vector<std::string>{"Home.Awake", "Home.OnDestroy", "Main.Awake"}));
    EXPECT_NEAR(Eng().GetTime().timeSinceLevelLoad(), 0, 1e-9);
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = Eng().Scenes().LoadSceneAsync("Main");
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Step();
        progress.push_back(op->progress());
    }
    // Six frames are enough for the load to reach its hold at 0.9; the test then lets it finish by
    // setting the flag.
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_LT(progress.front(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(ActiveScene().Name(), "Empty");

    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(ActiveScene().Name(), "Main");
}

TEST_F(SceneTest, ARoutineCanAwaitASceneLoad) {
    struct Loader : engine::Component {};
    auto& loader = ActiveScene().CreateNode("loader").AddComponent<Loader>();
    // Loading Home removes the current scene's nodes, and a routine ends with its owner. Without
    // this call the loader would go before loadedName could be set.
    Eng().Scenes().DontDestroyOnLoad(loader.GetNode());
    std::string loadedName;
    auto body = [&]() -> engine::Routine {
        co_await Eng().Scenes().LoadSceneAsync("Home");
        loadedName = ActiveScene().Name();
    };
    loader.StartRoutine(body());
    Step(8);
    EXPECT_EQ(loadedName, "Home");
}

TEST_F(SceneTest, PersistentObjectsSurviveLoadsAndUnknownScenesChangeNothing) {
    auto& keeper = ActiveScene().CreateNode("Keeper").AddComponent<Marker>(journal, "Keeper");
    Eng().Scenes().DontDestroyOnLoad(keeper.GetNode());
    // A handle can be asked after the loads whether the component still exists; the plain
    // reference cannot.
    engine::Handle<Marker> handle(keeper);

    Eng().Scenes().LoadScene("Home");
    Step();
    Eng().Scenes().LoadScene("Main");
    Step();
    EXPECT_TRUE(handle);
    EXPECT_TRUE(handle->GetNode().ActiveInHierarchy());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Keeper.OnDestroy"), 0);

    Eng().Scenes().LoadScene("Nowhere");
    Step();
    EXPECT_EQ(ActiveScene().Name(), "Main");
    EXPECT_TRUE(LoggedContaining("Nowhere"));
}

}  // namespace
