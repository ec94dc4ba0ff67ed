/*
 * Follows a dialog from its opening to the end of its closing. A press takes the context off the
 * stack and starts the exit animation; when that ends, the view hides, an interstitial is shown if
 * asked for, and the chosen action runs. Dialogs made by the fixture wait for that end, while
 * PushDialog, the exit confirmation and the completion notice run the action as closing starts.
 * Actions append to ran, so its content at a given frame shows both which one ran and when.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "ui/DialogContext.h"
#include "ui/DialogView.h"

namespace {

using namespace zentrapix;
using dialog_test::DialogTest;
using dialog_test::PlayStates;
using testing::ElementsAre;

// Pushes dialogs whose actions write into `ran`.
class DialogViewTest : public DialogTest {
  protected:
    // The label is captured by value because the actions run long after this call has returned. It
    // tells apart the actions of two openings that share one view.
    std::shared_ptr<DialogContext> Dialog(const UIType& type = UIType::DialogView(), std::string label = "") {
        auto dialog = std::make_shared<DialogContext>(
            "TITLE", "BODY", [this, label] { ran.push_back("ok" + label); },
            [this, label] { ran.push_back("center" + label); }, false, type);
        return dialog;
    }
    void Open(std::shared_ptr<DialogContext> dialog) { Stack().Push(std::move(dialog), true); }
    // Dereferences the view without a check, so the dialog must have been opened first.
    // ExitSeconds needs the same.
    DialogView& ViewOf(const UIType& type = UIType::DialogView()) { return *ViewComponent<DialogView>(type); }
    float ExitSeconds(const UIType& type = UIType::DialogView()) { return ViewOf(type).exitAnimationLength; }

    std::vector<std::string> ran;
};

// --- the action of the closing button ----------------------------------------------------------------

TEST_F(DialogViewTest, EachButtonRunsItsOwnActionOnceWhenTheExitAnimationEnds) {
    struct Case {
        const char* button;
        const char* action;
    };
    // Three buttons, two actions: the close button shares the action of the second button. The
    // same view is reopened for each case, so its buttons must work again after a close.
    for (const Case& c :
         {Case{"Panel/BtnOk", "ok"}, Case{"Panel/BtnCenter", "center"}, Case{"Panel/BtnClose", "center"}}) {
        SCOPED_TRACE(c.button);
        ran.clear();
        Open(Dialog());
        Step();
        engine::Button* button = ButtonAt(UIType::DialogView(), c.button);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->Press());
        EXPECT_FALSE(ButtonAt(UIType::DialogView(), "Panel/BtnOk")->Press())
            << "a closing dialog takes no press";
        EXPECT_TRUE(ran.empty()) << "isExitAnimCall: not before the exit animation has played";
        EXPECT_TRUE(Shown(UIType::DialogView())) << "the exit animation plays on screen";

        // One frame beyond the rounded length, to be past the end: an exit of 0.3 seconds gives 18
        // + 1 = 19 frames.
        Step(FramesFor(ExitSeconds()) + 1);
        EXPECT_THAT(ran, ElementsAre(c.action));
        EXPECT_FALSE(Shown(UIType::DialogView()));
        EXPECT_EQ(Stack().GetUIType(UIType::DialogView()), nullptr);
        // Further frames would reveal an action that ran a second time.
        Step(30);
        EXPECT_EQ(ran.size(), 1u);
    }
}

// Brackets the end of the exit from both sides. With 0.3 seconds, nothing has run after 17 frames,
// and the action has run after 19.
TEST_F(DialogViewTest, TheActionWaitsForTheWholeExitAnimation) {
    Open(Dialog());
    ASSERT_GT(ExitSeconds(), 0.1f) << "the dialog template has an exit animation";
    // Lets the enter animation finish, so that the exit starts from rest.
    Step(30);
    ASSERT_TRUE(ButtonAt(UIType::DialogView(), "Panel/BtnOk")->Press());
    Step(FramesFor(ExitSeconds()) - 1);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(Shown(UIType::DialogView()));
    Step(2);
    EXPECT_THAT(ran, ElementsAre("ok"));
    EXPECT_FALSE(Shown(UIType::DialogView()));
}

TEST_F(DialogViewTest, PushDialogRunsTheActionAsTheDialogStartsClosing) {
    DialogContext::PushDialog(
        "TITLE", "BODY", [this] { ran.push_back("ok"); }, [this] { ran.push_back("center"); }, false);
    Step();
    ASSERT_TRUE(Shown(UIType::DialogView()));
    EXPECT_EQ(TextAt(UIType::DialogView(), "Panel/Title"), "TITLE");
    EXPECT_EQ(TextAt(UIType::DialogView(), "Panel/Content"), "BODY");
    EXPECT_EQ(TextAt(UIType::DialogView(), "Panel/BtnOk/Text"), DialogContext::kDefaultOkText);
    EXPECT_EQ(TextAt(UIType::DialogView(), "Panel/BtnCenter/Text"), DialogContext::kDefaultCenterText);

    ASSERT_TRUE(ButtonAt(UIType::DialogView(), "Panel/BtnCenter")->Press());
    // No frame is stepped between the press and this check, so the action must have run inside
    // Press. The check after the exit shows that its end does not run it again.
    EXPECT_THAT(ran, ElementsAre("center"));
    EXPECT_TRUE(Shown(UIType::DialogView())) << "still fading out";
    Step(FramesFor(ExitSeconds()) + 1);
    EXPECT_THAT(ran, ElementsAre("center"));
    EXPECT_FALSE(Shown(UIType::DialogView()));
}

// Without a press no button has been chosen, and the second button's action is the one used. It
// still waits for the exit animation.
TEST_F(DialogViewTest, APopFromOutsideCountsAsTheSecondButton) {
    Open(Dialog());
    Stack().PopAll();
    Step(FramesFor(ExitSeconds()) + 1);
    EXPECT_THAT(ran, ElementsAre("center"));
}

// An empty key means no text is set, so what the template holds stays visible; the content key is
// not empty and replaces its text.
TEST_F(DialogViewTest, EmptyKeysKeepTheTemplateTextsAndTheCloseButtonFollowsTheContext) {
    auto dialog = Dialog();
    dialog->title = "";
    dialog->okText = "";
    dialog->hasCloseBtn = false;
    Open(dialog);
    EXPECT_EQ(TextAt(UIType::DialogView(), "Panel/Title"), "提示");
    EXPECT_EQ(TextAt(UIType::DialogView(), "Panel/BtnOk/Text"), "确定");
    EXPECT_EQ(TextAt(UIType::DialogView(), "Panel/Content"), "BODY");
    EXPECT_FALSE(View(UIType::DialogView())->Find("Panel/BtnClose")->ActiveSelf());

    ASSERT_TRUE(ButtonAt(UIType::DialogView(), "Panel/BtnOk")->Press());
    Step(FramesFor(ExitSeconds()) + 1);
    // The view object is reused, so what the first opening switched off must be switched on again:
    // the hidden close button and the buttons locked while closing.
    Open(Dialog());
    EXPECT_TRUE(View(UIType::DialogView())->Find("Panel/BtnClose")->ActiveSelf());
    EXPECT_TRUE(ButtonAt(UIType::DialogView(), "Panel/BtnOk")->IsInteractable()) << "clickable again";
}

// A dialog opened again while its last closing still plays: the earlier action runs (once) and the
// new opening keeps its own.
TEST_F(DialogViewTest, ReopeningDuringTheExitKeepsBothOpeningsActions) {
    Open(Dialog(UIType::DialogView(), "1"));
    ASSERT_TRUE(ButtonAt(UIType::DialogView(), "Panel/BtnOk")->Press());
    Step(3);
    // The press already took the first context off the stack, so this is a fresh push onto the
    // view that is still closing. It settles the first action at once instead of leaving it to an
    // exit that will not finish.
    Open(Dialog(UIType::DialogView(), "2"));
    EXPECT_THAT(ran, ElementsAre("ok1"));
    // Goes past the point where the first exit would have ended, since a leftover hide or action
    // would show up there.
    Step(FramesFor(ExitSeconds()) + 5);
    EXPECT_TRUE(Shown(UIType::DialogView())) << "the first exit's end does not hide the second opening";
    EXPECT_THAT(ran, ElementsAre("ok1"));

    ASSERT_TRUE(ButtonAt(UIType::DialogView(), "Panel/BtnCenter")->Press());
    Step(FramesFor(ExitSeconds()) + 1);
    EXPECT_THAT(ran, ElementsAre("ok1", "center2"));
}

// --- the interstitial at the end ---------------------------------------------------------------------

TEST_F(DialogViewTest, TheInterstitialComesAtTheEndAndTheActionWhenItCloses) {
    dialog_test::HeldAdTool& ads = HoldAds();
    auto dialog = Dialog();
    dialog->isShowAD = true;
    Open(dialog);
    ASSERT_TRUE(ButtonAt(UIType::DialogView(), "Panel/BtnOk")->Press());
    Step(FramesFor(ExitSeconds()) - 1);
    EXPECT_TRUE(ads.shows.empty());
    Step(2);
    ASSERT_EQ(ads.shows.size(), 1u);
    EXPECT_EQ(ads.shows[0].intType, IAdTool::IntType::CDT45);
    EXPECT_EQ(ads.shows[0].source, "DialogView");
    EXPECT_FALSE(Shown(UIType::DialogView()));
    EXPECT_TRUE(ran.empty()) << "the action waits for the ad";

    // A new opening while the ad is up has actions of its own.
    Open(Dialog(UIType::DialogView(), "2"));
    // The held ad tool reports the end of the ad when told to. At that moment the view already
    // belongs to the second opening, yet the first opening's action is the one that runs.
    ads.Close();
    EXPECT_THAT(ran, ElementsAre("ok"));
    ASSERT_TRUE(ButtonAt(UIType::DialogView(), "Panel/BtnOk")->Press());
    Step(FramesFor(ExitSeconds()) + 1);
    EXPECT_THAT(ran, ElementsAre("ok", "ok2"));
}

// The exception is caught and logged inside the closing steps, so it reaches neither the frame
// loop nor the test, and the view is hidden regardless.
TEST_F(DialogViewTest, AFailingActionIsLoggedAndTheDialogStillCloses) {
    auto dialog = Dialog();
    dialog->onOk = [] { throw std::runtime_error("broken action"); };
    Open(dialog);
    ASSERT_TRUE(ButtonAt(UIType::DialogView(), "Panel/BtnOk")->Press());
    Step(FramesFor(ExitSeconds()) + 1);
    EXPECT_TRUE(LoggedContaining("broken action"));
    EXPECT_FALSE(Shown(UIType::DialogView()));
    EXPECT_EQ(Stack().GetCount(), 0);
}

// --- the exit confirmation and the completion notice -------------------------------------------------

TEST_F(DialogViewTest, ExitConfirmationPausesAndLeavesForHomeOnOk) {
    PlayStates states;
    bool okRan = false;
    // The checks inside the action fix the order on OK: resume and stop are sent before the
    // caller's action. The list is exact, so an extra message would fail too.
    DialogContext::PushExitAffirm("GAME_HOME", [&] {
        okRan = true;
        // Home is on its way by the time the caller's action runs.
        EXPECT_THAT(states.seen,
                    ElementsAre(MsgSubType::GAME_PAUSE, MsgSubType::GAME_RESUME, MsgSubType::GAME_STOP));
    });
    EXPECT_THAT(states.seen, ElementsAre(MsgSubType::GAME_PAUSE));
    EXPECT_TRUE(DialogContext::isOpenExit());
    EXPECT_EQ(TextAt(UIType::ExitAffirmView(), "Panel/Title"), "LB_DIALOG_EXITAFFIRM_TITLE");
    EXPECT_EQ(TextAt(UIType::ExitAffirmView(), "Panel/Content"), "LB_DIALOG_EXITAFFIRM_CONTEXT");
    EXPECT_EQ(TextAt(UIType::ExitAffirmView(), "Panel/BtnOk/Text"), "LB_DIALOG_EXITAFFIRM_BTN_OK");
    EXPECT_EQ(TextAt(UIType::ExitAffirmView(), "Panel/BtnCenter/Text"), "LB_DIALOG_EXITAFFIRM_BTN_CENTER");
    EXPECT_EQ(View(UIType::ExitAffirmView())->Find("Panel/BtnClose"), nullptr);
    Step(10);

    ASSERT_TRUE(ButtonAt(UIType::ExitAffirmView(), "Panel/BtnOk")->Press());
    EXPECT_TRUE(okRan) << "the action runs as the dialog starts closing";
    EXPECT_FALSE(DialogContext::isOpenExit());
    // Unlike a plain dialog, this view disappears with the press. The exit length still counts,
    // though: the interstitial is shown after that time, not at the press.
    EXPECT_FALSE(Shown(UIType::ExitAffirmView())) << "hidden at once";
    EXPECT_TRUE(Ads().shows.empty());
    Step(FramesFor(ExitSeconds(UIType::ExitAffirmView())) + 1);
    ASSERT_FALSE(Ads().shows.empty());
    EXPECT_EQ(Ads().shows.front(), (standins::AdTool::Show{IAdTool::IntType::CDT45, "ExitAffirmView"}));
}

TEST_F(DialogViewTest, ExitConfirmationResumesOnTheSecondButton) {
    PlayStates states;
    bool okRan = false;
    DialogContext::PushExitAffirm("PAUSE_HOME", [&] { okRan = true; });
    ASSERT_TRUE(ButtonAt(UIType::ExitAffirmView(), "Panel/BtnCenter")->Press());
    // The second button sends resume without stop, so play goes on, and the OK action is left out.
    EXPECT_THAT(states.seen, ElementsAre(MsgSubType::GAME_PAUSE, MsgSubType::GAME_RESUME));
    EXPECT_FALSE(DialogContext::isOpenExit());
    Step(FramesFor(ExitSeconds(UIType::ExitAffirmView())) + 1);
    EXPECT_FALSE(okRan);
    EXPECT_EQ(Ads().shows.size(), 1u) << "the interstitial is offered either way";
}

// The flag reads the stack: a confirmation the stack did not take (a dialog was on top) is not open.
TEST_F(DialogViewTest, AnExitConfirmationThatTheStackDidNotTakeIsNotOpen) {
    Open(Dialog());
    // The confirmation is a dialog context too, so with a dialog on top the stack re-enters the
    // open one and drops it. A flag set by the push itself would wrongly say open.
    DialogContext::PushExitAffirm("GAME_HOME", nullptr);
    EXPECT_EQ(Stack().GetCount(), 1);
    EXPECT_FALSE(DialogContext::isOpenExit());
}

TEST_F(DialogViewTest, CompletionNoticeRunsItsCloseOnceAndOffersAnInterstitial) {
    // A counter rather than a flag, so that a second run at the end of the exit would be seen: it
    // is 1 at the press and must still be 1 after the interstitial.
    int closes = 0;
    DialogContext::PushCompletedNitice("SPEEDLEVELUP", [&] { ++closes; });
    ASSERT_TRUE(Shown(UIType::CompetedNoticeView()));
    EXPECT_EQ(TextAt(UIType::CompetedNoticeView(), "Panel/Title"), "LB_COMPLETED_NOTICE_TITLE");
    EXPECT_EQ(TextAt(UIType::CompetedNoticeView(), "Panel/Content"), "SPEEDLEVELUP");
    EXPECT_EQ(TextAt(UIType::CompetedNoticeView(), "Panel/BtnOk/Text"), "LB_DIALOG_EXITAFFIRM_BTN_CENTER");
    EXPECT_EQ(View(UIType::CompetedNoticeView())->Find("Panel/BtnCenter"), nullptr) << "one button only";

    ASSERT_TRUE(ButtonAt(UIType::CompetedNoticeView(), "Panel/BtnOk")->Press());
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Shown(UIType::CompetedNoticeView()));
    Step(FramesFor(ExitSeconds(UIType::CompetedNoticeView())) + 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Ads().shows.size(), 1u);
}

}  // namespace
