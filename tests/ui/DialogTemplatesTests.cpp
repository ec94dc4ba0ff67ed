/*
 * Opens each dialog and tip through the same static push calls that other code can use, steps the
 * engine until the enter animation is over, and then checks scale, opacity and labels. The cases
 * share one engine and one stack, so each is popped and its exit played out before the next opens.
 * The notice strip is not a stack view: its test instantiates the template straight onto the home
 * canvas.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "DialogFixture.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "support/UiChecks.h"
#include "ui/DialogContext.h"
#include "ui/LangProxy.h"
#include "ui/NoticeTip.h"
#include "ui/TipView.h"

// Every dialog and tip template as the game draws it, over the home scene and with the real text
// table: it loads without template faults, has its enter and exit states, comes to rest at full
// size and opacity, and shows each of its labels whole. With ZENTRAPIX_DIALOG_SHOTS=DIR set, each
// is also written there as a PNG (a few frames into its enter, and at rest) to look at.
namespace {

using namespace zentrapix;
using dialog_test::DialogTest;
using testing_support::ExpectWholeLabels;

class DialogTemplatesTest : public DialogTest {
  protected:
    DialogTemplatesTest() {
        renderer = engine::Renderer::CreateHeadless();
        Eng().SetRenderer([this] { renderer->RenderFrame(Eng().Ui()); });
        Eng().Scenes().LoadScene("Home");
        // As the game sets up: tips go through the text table.
        Stack().SetTextTranslator([](const std::string& text) { return LangProxy::Translate(text); });
        bool loaded = false;
        // The table loads asynchronously: pending reads are finished first, then frames are
        // stepped until the callback has set the flag. The callback refers to a local, so it has
        // to run before the constructor returns.
        LangProxy::Instance()->Init([&loaded] { loaded = true; });
        Eng().GetResources().FinishPendingReads();
        Eng().StepUntil([&loaded] { return loaded; }, 2);
        Step(2);
        if (const char* dir = std::getenv("ZENTRAPIX_DIALOG_SHOTS"))
            shotsDir = dir;
    }
    // The engine's render callback uses the renderer member, which is destroyed before the base
    // class. Clearing it here keeps the engine from calling into a destroyed renderer during
    // teardown.
    ~DialogTemplatesTest() override { Eng().SetRenderer(nullptr); }

    void Shot(const std::string& name) {
        if (shotsDir.empty())
            return;
        std::filesystem::create_directories(shotsDir);
        std::string error;
        EXPECT_TRUE(renderer->SaveScreenshot(shotsDir + "/" + name + ".png", error)) << error;
    }

    std::unique_ptr<engine::Renderer> renderer;
    std::string shotsDir;
};

struct ViewCase {
    const char* name;
    // Points at the descriptor's getter, so the descriptor is looked up when the case runs.
    const UIType& (*type)();
    std::function<void()> open;
};

TEST_F(DialogTemplatesTest, EveryDialogAndTipRestsWholeAfterItsEnter) {
    const ViewCase cases[] = {
        {"DialogView", &UIType::DialogView,
         [] {
             DialogContext::PushDialog("提示", "网络连接失败，请检查网络后重试。", nullptr, nullptr, false);
         }},
        {"ExitAffirmView", &UIType::ExitAffirmView,
         [] { DialogContext::PushExitAffirm("GAME_HOME", nullptr); }},
        {"CompetedNoticeView", &UIType::CompetedNoticeView,
         [] { DialogContext::PushCompletedNitice("LB_COMPLETED_NOTICE_CONTEXT", nullptr); }},
        {"TipView", &UIType::TipView, [] { ContextManager::HintNetError("连接超时"); }},
        {"GameTipView", &UIType::GameTipView, [] { ContextManager::PushGameTip("SPEEDLEVELUP", 3); }},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        const UIType& type = c.type();
        logged.clear();
        c.open();
        ASSERT_TRUE(Shown(type));
        // The streamed part is evaluated on failure alone, so front() is not reached while the log
        // is empty.
        EXPECT_TRUE(logged.empty()) << logged.front();
        auto* view = ViewComponent<AnimateView>(type);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->_animator);
        EXPECT_TRUE(view->_animator->HasState("OnEnter"));
        // A view without an exit state has length 0, so this also shows that the state exists.
        EXPECT_GT(view->exitAnimationLength, 0.1f);

        // The steps add up: pictures after 4 and 10 frames, then rest at 30, half a second at 60
        // frames per second.
        Step(4);
        Shot(std::string(c.name) + "-enter04");
        Step(6);
        Shot(std::string(c.name) + "-enter10");
        Step(20);
        Shot(c.name);
        engine::Node* panel = View(type)->Find("Panel");
        ASSERT_NE(panel, nullptr);
        EXPECT_FLOAT_EQ(panel->LocalScale().x, 1);
        EXPECT_FLOAT_EQ(panel->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
        ExpectWholeLabels(*View(type));

        // Several cases in a row push a dialog context. Left on the stack, the earlier one would
        // absorb the next push and the new view would not be shown.
        Stack().PopAll();
        Step(30);
        EXPECT_FALSE(Shown(type));
    }
}

TEST_F(DialogTemplatesTest, TheNoticeStripShowsWholeLines) {
    // Set before the strip is instantiated, so that its component finds a working block manager
    // and a finished tutorial from its first frame.
    static_cast<standins::BlockManager&>(*Services().blockManager).working = true;
    Services().gameData->SetHasFinishTutorial(true);
    engine::Node* canvas = ActiveScene().Find("HomeCanvas");
    ASSERT_NE(canvas, nullptr);
    engine::Node* strip = engine::Template::InstantiateFrom("View/TipNotice", *canvas);
    ASSERT_NE(strip, nullptr);
    strip->SetAnchoredPosition({0, 640});
    EXPECT_TRUE(logged.empty()) << logged.front();

    Step(10);
    Shot("TipNotice-enter");
    Step(30);
    Shot("TipNotice");
    auto* notice = strip->GetComponent<NoticeTip>();
    ASSERT_TRUE(notice->curTxt);
    EXPECT_FLOAT_EQ(notice->curTxt->canvasGroup->Alpha(), 1);
    ExpectWholeLabels(*strip);
}

}  // namespace
