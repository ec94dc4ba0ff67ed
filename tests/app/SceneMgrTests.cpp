/*
 * Switches scenes through SceneMgr and checks in which order the loading view, the scene and the
 * callback follow each other. The constructor sets up the UI managers and steps into the first
 * scene, where each test begins. The tests then step the engine themselves, since the order can
 * only be seen between single frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/SceneMgr.h"
#include "ui/UIType.h"

namespace {

using namespace zentrapix;

class SceneChanges : public testing_support::ShellTest {
  protected:
    SceneChanges() {
        UIManager::Create();
        ContextManager::Create();
        Step();  // into "GameLauncher"
    }
    SceneMgr& Scenes() { return *SceneMgr::Instance(); }
    bool LoadingViewShown() {
        // The view is null until it has been created, and that counts as not shown, just like an
        // inactive one.
        engine::Node* view = UIManager::Instance().FindSingleUI(UIType::SceneLoadingView());
        return view && view->ActiveInHierarchy();
    }
};

TEST_F(SceneChanges, TheLoadingViewCoversTheSwitchAndGoesBeforeTheCallback) {
    // Takes the scene name at each call, so it shows both how often the callback ran and which
    // scene was active then.
    std::vector<std::string> calledIn;
    Scenes().LoadSceneAsync("Home", true, [&] {
        calledIn.push_back(SceneName());
        // The loading view is already off the stack when the new scene's view is pushed.
        EXPECT_EQ(Contexts().GetCount(), 0);
    });
    EXPECT_EQ(TopView(), "SceneLoadingView");
    EXPECT_TRUE(LoadingViewShown());

    // Held back until the load has come far enough, the old scene stays under the loading view.
    int framesUnderCover = 0;
    // The limit of 30 frames ends the loop if the switch never comes, and the scene check after it
    // then fails.
    while (SceneName() == "GameLauncher" && framesUnderCover < 30) {
        EXPECT_TRUE(LoadingViewShown());
        Step();
        ++framesUnderCover;
    }
    EXPECT_EQ(SceneName(), "Home");
    EXPECT_GE(framesUnderCover, 3) << "a background load reaches 0.9 in three frames";
    EXPECT_TRUE(calledIn.empty()) << "the callback runs once the switch is over, in the next frame";
    Step();
    EXPECT_EQ(calledIn, std::vector<std::string>{"Home"});
    EXPECT_FALSE(LoadingViewShown());
    EXPECT_FALSE(Scenes().IsLoading());
    EXPECT_EQ(Analytics().Named("Page_Close").size(), 1u);
}

TEST_F(SceneChanges, WithoutTheLoadingViewAndAfterADelay) {
    int calls = 0;
    Scenes().LoadSceneAsync(
        "Main", false, [&] { ++calls; }, 0.5f);
    EXPECT_EQ(Contexts().GetCount(), 0);
    Eng().StepUntil([&] { return SceneName() == "Main"; }, 5);
    // The delay is 0.5 s, so the new scene must not be active before the clock reads that.
    EXPECT_GE(Eng().GetTime().time(), 0.5);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Analytics().Named("Page_Show").empty());
}

TEST_F(SceneChanges, LoadSceneCallsBackAfterTheSwitchAndNotForAnUnknownScene) {
    int calls = 0;
    Scenes().LoadScene("Home", [&] { ++calls; });
    Step();
    EXPECT_EQ(SceneName(), "Home");
    EXPECT_EQ(Scenes().CurrentSceneName(), "Home");
    Step();
    EXPECT_EQ(calls, 1);

    Scenes().LoadScene("Nowhere", [&] { ++calls; });
    // Five frames leave room for a late callback, which would raise the count to 2.
    Step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(SceneName(), "Home");
    EXPECT_TRUE(LoggedContaining("scene 'Nowhere' was not loaded"));
}

TEST_F(SceneChanges, TheSceneManagerAndTheViewsOutliveTheScenes) {
    SceneMgr* manager = &Scenes();
    manager->LoadSceneAsync("Home", true);
    Eng().StepUntil([&] { return !manager->IsLoading(); }, 5);
    manager->LoadSceneAsync("Main", true);
    Eng().StepUntil([&] { return !manager->IsLoading(); }, 5);
    EXPECT_EQ(SceneName(), "Main");
    // The same address after two switches means that the manager was kept and not created anew.
    EXPECT_EQ(SceneMgr::Instance(), manager);
    EXPECT_NE(UIManager::Instance().FindSingleUI(UIType::SceneLoadingView()), nullptr);
}

}  // namespace
