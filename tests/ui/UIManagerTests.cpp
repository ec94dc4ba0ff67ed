/*
 * Checks how views come into being: the descriptor table, the loader that turns a descriptor's
 * template into one node under a shared root, and the resource loading beneath it. Most tests
 * fetch views through the fixture's Loader() and then read the nodes, canvases and scalers that
 * result. What leaves no trace on a node is read from the fixture's records: the journal, the
 * cut-out list and the log. Passing true to GetSingleUI also brings the view to the front and
 * renumbers the others, so the order of such calls decides the expected numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SortingLayer.h"
#include "ui/ButtonAudio.h"
#include "ui/Res.h"
#include "ui/UIManager.h"
#include "ui/UIType.h"
#include "ui/ViewStackFixture.h"

namespace viewstack_test {
namespace {

using engine::Canvas;
using zentrapix::CameraType;
using zentrapix::CanvansConfig;
using zentrapix::CutoutConfig;
using zentrapix::UIManager;

using UIManagerTest = ViewStackTest;

// Gives -1 for a null node as well as for one without a Canvas. The views in these tests sort from
// 100 upwards, so -1 cannot pass for a real order.
int OrderOf(engine::Node* node) {
    auto* canvas = node ? node->GetComponent<Canvas>() : nullptr;
    return canvas ? canvas->SortingOrder() : -1;
}

// Positions in the table are part of what is checked, so moving, adding or removing a descriptor
// means changing the size and indexes here.
TEST(UITypeTest, TheRegistryHoldsEveryDescriptorInTableOrderWithItsPreset) {
    const auto all = UIType::All();
    // Stops the test on a wrong size, because the fixed indexes below would read past the end of a
    // shorter table.
    ASSERT_EQ(all.size(), 41u);
    // Compares addresses, not contents: the accessor must hand out the very object that the
    // registry lists.
    EXPECT_EQ(all.front(), &UIType::RedPackageFlyView());
    EXPECT_EQ(all[15], &UIType::SceneLoadingView());
    EXPECT_EQ(all[24], &UIType::ExitAffirmView());
    EXPECT_EQ(all.back(), &UIType::TimesUpView());

    struct Row {
        // Held by reference because FindByName is later compared with its address; a copy in the
        // row would never match.
        const UIType& type;
        const char* path;
        const char* name;
        CameraType camera;
    };
    const Row rows[] = {
        {UIType::RedPackageDialog(), "View/RedPackage/RedDialogView", "RedDialogView", CameraType::Overlay},
        {UIType::HomeView(), "View/HomeView", "HomeView", CameraType::Normal},
        {UIType::LauncherView(), "View/LauncherView", "LauncherView", CameraType::Normal},
        {UIType::GameOverView(), "View/GameOverView", "GameOverView", CameraType::Dialog},
        {UIType::LaunchGuideView(), "View/LaunchGuideView", "LaunchGuideView", CameraType::Dialog},
        {UIType::BattleNotifyView(), "View/Battle/BattleNotifyView", "BattleNotifyView", CameraType::Overlay},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.type.Path, row.path);
        EXPECT_EQ(row.type.Name, row.name);
        EXPECT_EQ(row.type.canvansConfig.cameraType, row.camera) << row.name;
        EXPECT_EQ(row.type.canvansConfig.screenMatchMode, engine::CanvasScaler::ScreenMatchMode::Expand);
        EXPECT_EQ(row.type.canvansConfig.matchWidthOrHeight, 1);
        EXPECT_EQ(row.type.cutoutConfig, CutoutConfig{});
        EXPECT_EQ(UIType::FindByName(row.name), &row.type);
    }
    EXPECT_EQ(UIType::FindByName("NoSuchView"), nullptr);
    EXPECT_EQ(UIType::HomeView().ToString(), "path : View/HomeView name : HomeView");
    EXPECT_FALSE(UIType::TipView() == UIType::GameTipView());
}

// These defaults differ from the table rows above, which use Expand with a match value of 1. A
// descriptor made without settings gets MatchWidthOrHeight with 0.
TEST(UITypeTest, ADescriptorWithoutSettingsIsAFullScreenViewMatchedOnWidthWithTheNormalCutout) {
    const UIType bare("View/Extras/Bare");
    // The name is the part of the path after the last slash, so View/Extras/Bare gives Bare.
    EXPECT_EQ(bare.Name, "Bare");
    EXPECT_EQ(
        bare.canvansConfig,
        (CanvansConfig{CameraType::Normal, engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0}));
    EXPECT_EQ(bare.cutoutConfig.imgCutout, "");
    EXPECT_EQ(bare.cutoutConfig.colorForCutout, engine::Color::FromBytes(0xF6, 0xF6, 0xF6, 0xFF));
    // Without a slash the whole path is the name.
    EXPECT_EQ(UIType("Flat").Name, "Flat");
}

TEST_F(UIManagerTest, MakesTheViewRootAndACameraThatHidesOutUIWhenTheScenesHaveNone) {
    // Nothing called CanvasRoot has been put in the scene, so asking for the root has to create
    // it. It lives in the persistent scene, which is why the load below leaves it alone.
    engine::Node& root = Loader().ViewRoot();
    EXPECT_EQ(root.Name(), "CanvasRoot");
    EXPECT_EQ(root.GetScene(), &Eng().Scenes().PersistentScene());
    engine::Camera* camera = Loader().GetUICamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetNode().Name(), "uiCamera");
    // Culls means that the camera does not draw the layer, so ForwardUI is visible and OutUI is
    // hidden.
    EXPECT_FALSE(camera->Culls(engine::Layer::ForwardUI));
    EXPECT_TRUE(camera->Culls(engine::Layer::OutUI));

    // They survive a scene change.
    Eng().Scenes().Register("Next", [](engine::Scene&) {});
    Eng().Scenes().LoadScene("Next");
    // A frame is run so that the pointers are compared after the scene change, not before it.
    Step();
    EXPECT_EQ(&Loader().ViewRoot(), &root);
    EXPECT_EQ(Loader().GetUICamera(), camera);
}

TEST_F(UIManagerTest, AdoptsTheScenesRootAndCameraAndClearsWhatWasUnderTheRoot) {
    // Both nodes are made before this test first calls Loader(). The names must be exactly these,
    // since they are what the loader finds them by.
    engine::Node& sceneRoot = ActiveScene().CreateNode("CanvasRoot");
    sceneRoot.AddChild("Leftover");
    engine::Camera& sceneCamera = ActiveScene().CreateNode("uiCamera").AddComponent<engine::Camera>();
    Step();

    EXPECT_EQ(&Loader().ViewRoot(), &sceneRoot);
    // The child Leftover is gone, so views start under an empty root and the counts below are
    // those of views alone.
    EXPECT_EQ(sceneRoot.ChildCount(), 0u);
    // Adopting also moves the node out of the active scene; left there it would go away with that
    // scene.
    EXPECT_EQ(sceneRoot.GetScene(), &Eng().Scenes().PersistentScene());
    EXPECT_EQ(Loader().GetUICamera(), &sceneCamera);
    EXPECT_EQ(sceneCamera.GetNode().GetScene(), &Eng().Scenes().PersistentScene());

    Loader().GetSingleUI(UIType::HomeView(), true);
    EXPECT_EQ(sceneRoot.ChildCount(), 1u);
    EXPECT_EQ(sceneRoot.Child(0)->Name(), "HomeView");
}

TEST_F(UIManagerTest, MakesOneViewObjectPerDescriptorAndKeepsItsTemplate) {
    engine::Node* home = Loader().GetSingleUI(UIType::HomeView());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->Name(), "HomeView");
    EXPECT_EQ(home->Parent(), &Loader().ViewRoot());
    // A second fetch returns the same node, even when it asks for a refresh.
    EXPECT_EQ(Loader().GetSingleUI(UIType::HomeView(), true), home);
    EXPECT_TRUE(Loader().HasTemplate(UIType::HomeView()));
    // Two fetches give one OnInit, so a view is set up when it is made and not when it is fetched.
    EXPECT_EQ(journal, (std::vector<std::string>{"HomeView.OnInit"}));

    // A destroyed view is made again from the cached template.
    Loader().DestroySingleUI(UIType::HomeView());
    // A frame passes before the view is asked for again. The child count of one below shows that
    // the old node has left the root.
    Step();
    engine::Node* again = Loader().GetSingleUI(UIType::HomeView());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Loader().ViewRoot().ChildCount(), 1u);
    EXPECT_EQ(journal, (std::vector<std::string>{"HomeView.OnInit", "HomeView.OnInit"}));
}

TEST_F(UIManagerTest, AMissingTemplateIsLoggedEachTimeAndGivesNoView) {
    // The failure is not remembered: each call tries again and writes its own line, hence the
    // count of two below.
    EXPECT_EQ(Loader().GetSingleUI(UIType::HelpView(), true), nullptr);
    EXPECT_EQ(Loader().GetSingleUI(UIType::HelpView(), true), nullptr);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "Load ui asset object failure:View/Dialogs/HelpView"),
              2);
    EXPECT_EQ(Loader().ViewRoot().ChildCount(), 0u);
}

TEST_F(UIManagerTest, ViewsSortAHundredApartInFrontOrderAndTheirPartsJustAbove) {
    engine::Node* home = Loader().GetSingleUI(UIType::HomeView(), true);
    engine::Node* dialog = Loader().GetSingleUI(UIType::DialogView(), true);
    engine::Node* pause = Loader().GetSingleUI(UIType::PauseView(), true);
    // Orders follow the position under the root in steps of 100: first 100, second 200, third 300.
    EXPECT_EQ(OrderOf(home), 100);
    EXPECT_EQ(OrderOf(dialog), 200);
    EXPECT_EQ(OrderOf(pause), 300);
    auto* glow = home->Find("Glow")->GetComponent<Canvas>();
    auto* burst = home->Find("Sparks/Burst")->GetComponent<engine::ParticleSystemRenderer>();
    // Parts count up from their own view's order, here 102 and 103, which keeps them below the
    // next view at 200.
    EXPECT_EQ(glow->SortingOrder(), 100 + 1 + 1);
    EXPECT_EQ(burst->SortingOrder(), 100 + 2 + 1) << "inactive parts are sorted too";
    EXPECT_EQ(burst->SortingLayerId(), engine::SortingLayer::ForwardUI);

    // Fetching a view with refreshLayer brings it to the front; the others close up.
    Loader().GetSingleUI(UIType::HomeView(), true);
    // Index 2 is the last of three siblings. The dialog and the pause view each move down one
    // place, from 200 to 100 and from 300 to 200.
    EXPECT_EQ(home->SiblingIndex(), 2);
    EXPECT_EQ(OrderOf(dialog), 100);
    EXPECT_EQ(OrderOf(pause), 200);
    EXPECT_EQ(OrderOf(home), 300);
    EXPECT_EQ(glow->SortingOrder(), 302);
    EXPECT_EQ(burst->SortingOrder(), 303);
    // The particle renderer at 303 does not count here; the highest nested canvas does, at 302.
    EXPECT_EQ(Loader().GetLastLayerIndex(), 302) << "the nested canvas of the front view is the last";
}

TEST_F(UIManagerTest, RefreshingAViewSetsItsCanvasScalerAndLayersAndAnnouncesItsCutout) {
    // Drops anything announced before this point, so that the two entries expected below come from
    // the two fetches.
    cutouts.clear();
    engine::Node* home = Loader().GetSingleUI(UIType::HomeView(), true);
    engine::Node* dialog = Loader().GetSingleUI(UIType::DialogView(), true);

    struct Case {
        engine::Node* view;
        engine::RenderMode mode;
    };
    // The two views differ only in render mode. Everything else in the loop must hold for both.
    for (const Case& c : {Case{home, engine::RenderMode::ScreenSpaceCamera},
                          Case{dialog, engine::RenderMode::ScreenSpaceOverlay}}) {
        auto* canvas = c.view->GetComponent<Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->GetRenderMode(), c.mode) << c.view->Name();
        // The camera is assigned to the overlay canvas as well, not only to the one in camera
        // mode.
        EXPECT_EQ(canvas->WorldCamera(), Loader().GetUICamera());
        EXPECT_TRUE(canvas->OverrideSorting());
        EXPECT_EQ(canvas->SortingLayerId(), engine::SortingLayer::ForwardUI);
        auto* scaler = c.view->GetComponent<engine::CanvasScaler>();
        ASSERT_NE(scaler, nullptr);
        EXPECT_EQ(scaler->ReferenceResolution().x, 1080);
        EXPECT_EQ(scaler->ReferenceResolution().y, 1920);
        EXPECT_EQ(scaler->GetScreenMatchMode(), engine::CanvasScaler::ScreenMatchMode::Expand);
        EXPECT_EQ(scaler->MatchWidthOrHeight(), 1);
        // Looks at the view and at one child, Panel where there is one and Background otherwise,
        // to show that the layer reaches below the view's own node.
        for (auto* node :
             {c.view, c.view->Find("Panel") ? c.view->Find("Panel") : c.view->Find("Background")})
            EXPECT_EQ(node->GetLayer(), engine::Layer::ForwardUI);
    }
    // One announcement for each refreshed view, in call order; the size is asserted first because
    // entry 0 is read next.
    ASSERT_EQ(cutouts.size(), 2u);
    EXPECT_EQ(cutouts[0].config, UIType::HomeView().cutoutConfig);

    // Without refreshLayer nothing is announced.
    Loader().GetSingleUI(UIType::HomeView());
    EXPECT_EQ(cutouts.size(), 2u);
}

TEST_F(UIManagerTest, ButtonsClickWithASoundUnlessMarkedQuiet) {
    engine::Node* home = Loader().GetSingleUI(UIType::HomeView());
    engine::Node* back = home->Find("BtnBack");
    EXPECT_NE(back->GetComponent<zentrapix::ButtonAudio>(), nullptr);
    // The loader leaves out the sound component on this button, which its template marks as quiet.
    EXPECT_EQ(home->Find("BtnQuiet")->GetComponent<zentrapix::ButtonAudio>(), nullptr);

    // Fetching again adds no second one.
    Loader().GetSingleUI(UIType::HomeView());
    // The argument true includes inactive nodes, so a duplicate could not hide on one.
    EXPECT_EQ(back->GetComponentsInChildren<zentrapix::ButtonAudio>(true).size(), 1u);

    ASSERT_TRUE(back->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(Eng().Audio().PlayCount("common_audio_btn"), 1);
}

TEST_F(UIManagerTest, PreloadingCachesTheTemplateInTheBackgroundOnce) {
    int completed = 0;
    Loader().PreloadObject(UIType::HomeView(), [&] { ++completed; });
    // The call returns before the template is there; it arrives only after the read has finished
    // and frames have run.
    EXPECT_FALSE(Loader().HasTemplate(UIType::HomeView()));
    Eng().GetResources().FinishPendingReads();
    EXPECT_TRUE(Eng().StepUntil([&] { return completed == 1; }, 1));
    EXPECT_TRUE(Loader().HasTemplate(UIType::HomeView()));
    EXPECT_EQ(Loader().FindSingleUI(UIType::HomeView()), nullptr) << "preloading makes no view";

    // For a cached template the callback is not called at all, so a caller must not wait for it
    // without checking HasTemplate first.
    Loader().PreloadObject(UIType::HomeView(), [&] { ++completed; });
    // Three frames give a late callback the chance to show up before the count is read.
    Step(3);
    EXPECT_EQ(completed, 1) << "nothing happens for a cached template";
}

TEST_F(UIManagerTest, ResLoadsByPathAndReportsBackgroundLoads) {
    // Every line, info included, for as long as the test runs.
    struct AllLines {
        // The observer keeps a pointer to this object, so the object has to stay where it is while
        // it is registered.
        AllLines() {
            engine::Log::SetObserver(
                [this](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
        }
        // Unregisters before the vector is destroyed, so no later log line is written into a dead
        // object.
        ~AllLines() { engine::Log::SetObserver(nullptr); }
        std::vector<std::string> lines;
    } log;
    std::vector<std::string>& lines = log.lines;
    zentrapix::Res& res = *zentrapix::Res::Instance();
    EXPECT_NE(res.Load<engine::BinaryAsset>("Anim/DialogEnter", "json", zentrapix::Res::GROUP_DATA), nullptr);

    struct Case {
        std::string path;
        bool found;
    };
    for (const Case& c : {Case{"Anim/DialogExit", true}, Case{"Anim/Missing", false}}) {
        // Emptied for each case, so that front() and back() below are the first and last lines of
        // this load alone.
        lines.clear();
        bool called = false;
        std::shared_ptr<engine::BinaryAsset> got;
        res.LoadAsync<engine::BinaryAsset>(c.path, "json", [&](std::shared_ptr<engine::BinaryAsset> asset) {
            called = true;
            got = std::move(asset);
        });
        Eng().GetResources().FinishPendingReads();
        ASSERT_TRUE(Eng().StepUntil([&] { return called; }, 1)) << c.path;
        // A failed load still calls back, with a null asset.
        EXPECT_EQ(got != nullptr, c.found) << c.path;
        EXPECT_EQ(lines.front(), "Load Start:" + c.path);
        // Only the first and last lines have a fixed place; the result line may stand anywhere
        // between them, so it is searched for.
        EXPECT_NE(
            std::find(lines.begin(), lines.end(), (c.found ? "Load Success:" : "Load Failure:") + c.path),
            lines.end());
        // A found asset ends with its path, as in Load CallBack:Anim/DialogExit, while
        // Anim/Missing ends with Load CallBack:null.
        EXPECT_EQ(lines.back(), "Load CallBack:" + (c.found ? c.path : std::string("null")));
    }
}

}  // namespace
}  // namespace viewstack_test
