/*
 * Runs views through the context stack of the shared fixture and checks what they leave behind:
 * hook lines in the journal, analytics lines, log lines and sound counts. Pushing a context shows
 * its view and starts the enter state; popping lowers the stack count at once, while an animated
 * view stays visible until its exit clip has ended. Hooks follow the clips, so many tests step
 * frames between an action and its check, and a journal mark is taken after the setup so that only
 * later lines count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "ui/AnimateView.h"
#include "ui/BaseView.h"
#include "ui/ContextManager.h"
#include "ui/ViewStackFixture.h"

namespace viewstack_test {
namespace {

using engine::Key;
using zentrapix::AnimateView;
using zentrapix::BaseView;
using Strings = std::vector<std::string>;

using BaseViewTest = ViewStackTest;

// Matches a whole line exactly, so a journal or analytics line with extra text does not count.
bool Contains(const Strings& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(BaseViewTest, CreationWiresTheMaskAndCloseButtonsAndEveryButtonReportsItsClicks) {
    // The home view goes below the dialog so that closing the dialog leaves one context, which
    // then has to report its resume.
    Push<HomeContext>(UIType::HomeView(), "home");
    Push<DialogContext>(UIType::DialogView(), "dialog");
    auto* dialog = ViewComponent<BaseView>(UIType::DialogView());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->source, "DialogView");
    // The two are the mask and the close button, the same ones that appear as click sources below.
    EXPECT_EQ(dialog->btns.size(), 2u);
    EXPECT_EQ(dialog->adParent.Get(), View(UIType::DialogView()));
    EXPECT_EQ(ViewComponent<BaseView>(UIType::HomeView())->btns.size(), 2u) << "inactive buttons count";

    // A real tap on the mask, outside the panel, closes the dialog.
    analytics.clear();
    // Taken after both pushes, so the resume line found later can only come from closing the
    // dialog.
    const size_t mark = journal.size();
    // Press and release fall in separate frames, so the tap passes through the input system as a
    // finger's would, unlike the direct Press call used on the close button further down.
    Eng().Injector().Press({100, 100});
    Step();
    Eng().Injector().Release({100, 100});
    Step();
    EXPECT_TRUE(Contains(analytics, "Button_Click Page=DialogView source=Mask"));
    EXPECT_TRUE(Contains(analytics, "Page_Close Page=DialogView"));
    EXPECT_EQ(Stack().GetCount(), 1);
    EXPECT_TRUE(Contains(JournalSince(mark), "HomeView.OnResume(home)"));
    EXPECT_EQ(Eng().Audio().PlayCount("common_audio_btn"), 1);

    // The close button does the same.
    Push<DialogContext>(UIType::DialogView(), "again");
    ASSERT_TRUE(View(UIType::DialogView())->Find("Panel/BtnClose")->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(Stack().GetCount(), 1);
    EXPECT_TRUE(Contains(analytics, "Button_Click Page=DialogView source=BtnClose"));
}

// Follows one dialog through enter, pause and exit. Poses and state changes apply immediately,
// hooks wait for the clip's end in game time, and the sounds come at their own moments.
TEST_F(BaseViewTest, AnAnimatedViewPlaysItsStatesAndRunsTheirHooksWhenTheClipsEndInGameTime) {
    Push<DialogContext>(UIType::DialogView(), "dialog");
    engine::Node* panel = View(UIType::DialogView())->Find("Panel");
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 0.5f) << "the first pose shows at once";
    EXPECT_FALSE(JournalHas("DialogView.OnEnterAnimateEnd(dialog)"));
    EXPECT_EQ(Eng().Audio().PlayCount("common_audio_pause_in"), 0);
    Step();
    EXPECT_EQ(Eng().Audio().PlayCount("common_audio_pause_in"), 1) << "the fly-in sound plays the next frame";

    // With the time scale at 0 a full second of frames moves no clip, so the enter hook must stay
    // pending until the scale is back at 1.
    Eng().GetTime().setTimeScale(0);
    StepSeconds(1);
    EXPECT_FALSE(JournalHas("DialogView.OnEnterAnimateEnd(dialog)")) << "frozen game time holds the hook";
    Eng().GetTime().setTimeScale(1);
    StepSeconds(0.5);
    EXPECT_TRUE(JournalHas("DialogView.OnEnterAnimateEnd(dialog)"));
    EXPECT_NEAR(panel->LocalScale().x, 1, 1e-3);

    // A state the animator lacks ends at once.
    Push<PauseContext>(UIType::PauseView(), "pause");
    EXPECT_TRUE(JournalHas("DialogView.OnPauseAnimateEnd(dialog)"));

    Stack().Pop(UIType::PauseView());
    StepSeconds(0.2);
    // Remembered as a baseline, so the checks below measure only what this exit adds.
    const int flyOuts = Eng().Audio().PlayCount("common_audio_pause_out");
    Stack().Pop(UIType::DialogView());
    EXPECT_TRUE(Shown(UIType::DialogView()));
    // The exit is sampled at 0.05 s, 0.15 s and 0.35 s: before its sound, after the sound but
    // still visible, and after the end, when the hook has run and the view is hidden.
    StepSeconds(0.05);
    EXPECT_EQ(Eng().Audio().PlayCount("common_audio_pause_out"), flyOuts);
    StepSeconds(0.1);
    EXPECT_EQ(Eng().Audio().PlayCount("common_audio_pause_out"), flyOuts + 1) << "0.1 s into the exit";
    EXPECT_TRUE(Shown(UIType::DialogView()));
    StepSeconds(0.2);
    EXPECT_TRUE(JournalHas("DialogView.OnExitAnimateEnd(dialog)"));
    EXPECT_FALSE(Shown(UIType::DialogView()));
}

TEST_F(BaseViewTest, ANewStateCancelsTheHookOfTheStateBefore) {
    Push<DialogContext>(UIType::DialogView(), "dialog");
    // No frame passes between push and pop, so the enter hook is still pending when the exit state
    // replaces it. The second that follows would be long enough for both hooks to run.
    Stack().Pop(UIType::DialogView());
    StepSeconds(1);
    EXPECT_FALSE(JournalHas("DialogView.OnEnterAnimateEnd(dialog)"));
    EXPECT_TRUE(JournalHas("DialogView.OnExitAnimateEnd(dialog)"));
}

TEST_F(BaseViewTest, UnknownStatesAreLoggedAndRunNoHook) {
    auto dialog = Push<DialogContext>(UIType::DialogView(), "dialog");
    // The push's own lines are left out, and no frame is stepped before the unknown state is set,
    // so the enter hook is still waiting and would show up after this mark.
    const size_t mark = journal.size();
    ViewComponent<AnimateView>(UIType::DialogView())->SetAnimatorState(dialog, "Bounce");
    EXPECT_TRUE(LoggedContaining("SetAnimatorState failured:0 Bounce"));
    StepSeconds(1);
    EXPECT_TRUE(JournalSince(mark).empty()) << "no hook, and the pending enter hook was cancelled";
}

TEST_F(BaseViewTest, AFailingAnimatedPartIsLoggedAndTheNextPartStillRuns) {
    // Fetched before the push, so that the part can be told to fail before the view is first
    // entered. This relies on the push showing the same instance.
    engine::Node* view = Loader().GetSingleUI(UIType::ExitAffirmView());
    ASSERT_NE(view, nullptr);
    view->Find("Panel/Coin")->GetComponent<TestAnimPart>()->fail = true;

    Push<DialogContext>(UIType::ExitAffirmView(), "exit");
    EXPECT_TRUE(
        LoggedContaining("TryCatchAction Exception (callback)  , error : Coin broke , stackTrace: "
                         "std::runtime_error ."));
    EXPECT_TRUE(JournalHas("Star.OnEnter"));

    // The coin is still set to fail here, so the exit goes through the same handling as the enter.
    Stack().Pop(UIType::ExitAffirmView());
    EXPECT_TRUE(JournalHas("Star.OnExit"));
    EXPECT_FALSE(Shown(UIType::ExitAffirmView())) << "without an animator the exit ends at once";
}

TEST_F(BaseViewTest, TheBackKeyClicksTheBoundButtonWhenReleasedAndOnlyWhileItCanBeClicked) {
    Push<HomeContext>(UIType::HomeView(), "home");
    auto* back = View(UIType::HomeView())->Find("BtnBack")->GetComponent<engine::Button>();
    // Counts through a listener of its own on the button, so what is measured is real clicks and
    // not key events.
    int clicks = 0;
    back->OnClick().AddListener([&] { ++clicks; });
    auto& keys = Eng().Injector();

    // Down and up are stepped separately to show which of them triggers the click.
    keys.KeyDown(Key::Escape);
    Step();
    EXPECT_EQ(clicks, 0) << "pressing is not enough";
    keys.KeyUp(Key::Escape);
    Step();
    EXPECT_EQ(clicks, 1);
    keys.Tap(Key::Return);
    Step();
    EXPECT_EQ(clicks, 1) << "another key";
    EXPECT_TRUE(Contains(analytics, "Button_Click Page=HomeView source=BtnBack"));

    back->SetInteractable(false);
    keys.Tap(Key::Escape);
    Step();
    EXPECT_EQ(clicks, 1) << "not interactable";
    // Restored before the view is popped, so the last check can only be explained by the view
    // being hidden.
    back->SetInteractable(true);

    Stack().Pop(UIType::HomeView());
    keys.Tap(Key::Escape);
    Step();
    EXPECT_EQ(clicks, 1) << "hidden with its view";
}

TEST_F(BaseViewTest, PoppingItselfHidesAPlainViewFirstAndLeavesAnAnimatedOneToItsExit) {
    Push<HomeContext>(UIType::HomeView(), "home");
    Push<GameContext>(UIType::GameView(), "game");
    // The false argument pops without resuming the view below: the count falls from 2 to 1, but
    // home gets no resume line. The later pop by type does resume it.
    ViewComponent<BaseView>(UIType::GameView())->UIPopSelf(false);
    EXPECT_EQ(Stack().GetCount(), 1);
    EXPECT_FALSE(JournalHas("HomeView.OnResume(home)")) << "popped without resume";

    Push<DialogContext>(UIType::DialogView(), "dialog");
    ViewComponent<AnimateView>(UIType::DialogView())->UIPopSelf(UIType::DialogView());
    EXPECT_EQ(Stack().GetCount(), 1);
    EXPECT_TRUE(Shown(UIType::DialogView())) << "still playing its exit";
    EXPECT_TRUE(JournalHas("HomeView.OnResume(home)"));
}

TEST_F(BaseViewTest, BreathingPulsesItsTargetEndlesslyAtTheGivenSpeed) {
    Push<DialogContext>(UIType::DialogView(), "dialog");
    auto* view = ViewComponent<AnimateView>(UIType::DialogView());
    // A null target gives an empty result and a log line instead of a crash.
    EXPECT_FALSE(view->PlayBreathAnim(nullptr));
    EXPECT_TRUE(LoggedContaining("PlayBreathAnim error: ,rootTf is null"));

    engine::Node* mask = View(UIType::DialogView())->Find("Mask");
    // At speed 2 a full pulse takes one second: 1.1 at 0.5 s, 1.0 at 1 s. The third sample, 1.1 at
    // 1.5 s, shows that it repeats.
    view->PlayBreathAnim(mask, 2);
    StepSeconds(0.5);
    EXPECT_NEAR(mask->LocalScale().x, 1.1f, 1e-3);
    StepSeconds(0.5);
    EXPECT_NEAR(mask->LocalScale().x, 1.0f, 1e-3);
    StepSeconds(0.5);
    EXPECT_NEAR(mask->LocalScale().x, 1.1f, 1e-3);
}

TEST_F(BaseViewTest, CopiesMadeThroughTheViewGoWithClearCaches) {
    Push<HomeContext>(UIType::HomeView(), "home");
    auto* view = ViewComponent<BaseView>(UIType::HomeView());
    auto original = engine::Template::Load("View/Dialogs/TipView");
    ASSERT_TRUE(original);
    // One copy is placed under the view and one has no parent. The loose one would not go away
    // with the view's node, which is why the view keeps a list of its copies.
    engine::Handle<engine::Node> inside = &view->Instantiate(*original, view->GetNode());
    engine::Handle<engine::Node> loose = &view->Instantiate(*original);
    EXPECT_EQ(inside->Parent(), &view->GetNode());
    EXPECT_EQ(loose->Parent(), nullptr);
    EXPECT_EQ(view->mCaches.size(), 2u);

    // The list is empty right away, whereas the nodes are only checked after a Step; the handles
    // then read false.
    view->ClearCaches();
    EXPECT_TRUE(view->mCaches.empty());
    Step();
    EXPECT_FALSE(inside);
    EXPECT_FALSE(loose);
}

}  // namespace
}  // namespace viewstack_test
