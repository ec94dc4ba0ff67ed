/*
 * Drives the view stack through the ContextManager singleton and reads the effects back from
 * records the fixture keeps. The journal lists view callbacks in the order they ran, with the
 * context's label in brackets; analytics holds the page events, and cutouts the announced cutout
 * settings with their times. A test interested in one step notes the journal's size and compares
 * what was added after it, or clears a record before acting. Contexts are the stack entries, while
 * views are scene objects found by descriptor, so one view can serve several contexts.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "ui/ContextManager.h"
#include "ui/TipContext.h"
#include "ui/UIType.h"
#include "ui/ViewStackFixture.h"

namespace viewstack_test {
namespace {

using engine::Layer::ForwardUI;
using engine::Layer::OutUI;
using zentrapix::ContextManager;
using zentrapix::TipContext;
using Strings = std::vector<std::string>;

using ContextManagerTest = ViewStackTest;

// An empty stack has nothing to pause, so the first push journals OnInit and OnEnter alone. On the
// second, the old top is paused before the new view is even initialised.
TEST_F(ContextManagerTest, PushEntersTheNewViewAfterPausingTheTop) {
    Push<HomeContext>(UIType::HomeView(), "home");
    Push<DialogContext>(UIType::DialogView(), "dialog");
    EXPECT_EQ(journal, (Strings{"HomeView.OnInit", "HomeView.OnEnter(home)", "HomeView.OnPause(home)",
                                "DialogView.OnInit", "DialogView.OnEnter(dialog)"}));
    EXPECT_EQ(analytics, (Strings{"Page_Show Page=HomeView", "Page_Show Page=DialogView"}));
    EXPECT_EQ(Stack().GetCount(), 2);
    EXPECT_TRUE(Shown(UIType::HomeView()));
    EXPECT_TRUE(Shown(UIType::DialogView()));

    // Without isCallPause the view below is left alone.
    const size_t mark = journal.size();
    Push<PauseContext>(UIType::PauseView(), "pause", false);
    EXPECT_EQ(JournalSince(mark), (Strings{"PauseView.OnInit", "PauseView.OnEnter(pause)"}));
}

// Push compares the class of the new context with that of the top. On a match the new context is
// dropped and the open view is entered again with the old one, so the count stays at 2.
TEST_F(ContextManagerTest, PushingTheSameContextClassReentersTheOpenViewWithItsOwnContext) {
    Push<HomeContext>(UIType::HomeView(), "home");
    auto first = Push<DialogContext>(UIType::DialogView(), "first");
    const size_t mark = journal.size();
    analytics.clear();

    Push<DialogContext>(UIType::ExitAffirmView(), "second");

    EXPECT_EQ(Stack().GetCount(), 2);
    EXPECT_EQ(Stack().PeekOrNull(), first);
    EXPECT_EQ(JournalSince(mark), (Strings{"DialogView.OnEnter(first)"}));
    EXPECT_EQ(View(UIType::ExitAffirmView()), nullptr) << "the new descriptor's view is never made";
    // The page event follows the requested descriptor: DialogView was re-entered, yet the event
    // names ExitAffirmView.
    EXPECT_EQ(analytics, (Strings{"Page_Show Page=ExitAffirmView"}));

    // Only the exact class counts: a different context class over a dialog is pushed as usual.
    Push<PauseContext>(UIType::PauseView(), "pause");
    EXPECT_EQ(Stack().GetCount(), 3);
}

// Hiding works through the layer: views under a full-screen top move from ForwardUI to OutUI,
// where they are not drawn, and the pop moves them back.
TEST_F(ContextManagerTest, AFullScreenTopHidesTheViewsBeneathUntilItIsPopped) {
    Push<HomeContext>(UIType::HomeView(), "home");
    Push<PauseContext>(UIType::PauseView(), "pause");
    EXPECT_EQ(LayerOf(UIType::HomeView()), ForwardUI) << "a dialog leaves the view beneath visible";
    EXPECT_TRUE(Drawn(UIType::HomeView()));

    Push<GameContext>(UIType::GameView(), "game");
    EXPECT_EQ(LayerOf(UIType::GameView()), ForwardUI);
    EXPECT_EQ(LayerOf(UIType::HomeView()), OutUI);
    EXPECT_EQ(LayerOf(UIType::PauseView()), OutUI);
    // A child has a layer of its own, so changing the root alone would leave Background on
    // ForwardUI.
    EXPECT_EQ(View(UIType::HomeView())->Find("Background")->GetLayer(), OutUI) << "the whole tree moves";
    EXPECT_FALSE(Drawn(UIType::HomeView()));
    EXPECT_FALSE(Drawn(UIType::PauseView()));
    EXPECT_TRUE(Drawn(UIType::GameView()));

    Stack().Pop(UIType::GameView());
    EXPECT_EQ(LayerOf(UIType::HomeView()), ForwardUI);
    EXPECT_EQ(LayerOf(UIType::PauseView()), ForwardUI);
    EXPECT_TRUE(Drawn(UIType::HomeView()));
    EXPECT_TRUE(Drawn(UIType::PauseView()));
}

// Both home contexts use one view object. Moving the lower context's view to OutUI would take the
// top's view with it, so just the dialog between them is hidden. That dialog also keeps the second
// home push from matching the class of the top.
TEST_F(ContextManagerTest, AViewTheTopSharesItsDescriptorWithStaysVisible) {
    auto lower = Push<HomeContext>(UIType::HomeView(), "lower");
    Push<DialogContext>(UIType::DialogView(), "dialog");
    auto upper = Push<HomeContext>(UIType::HomeView(), "upper");
    EXPECT_EQ(LayerOf(UIType::HomeView()), ForwardUI);
    EXPECT_EQ(LayerOf(UIType::DialogView()), OutUI);

    // The lowest context of a descriptor is the one popped; the one above it resumes.
    const size_t mark = journal.size();
    // The stack goes from lower, dialog, upper to dialog, upper. The top is the same as before,
    // but it is resumed all the same.
    Stack().Pop(UIType::HomeView());
    EXPECT_EQ(Stack().GetPopPreContext(), lower);
    EXPECT_EQ(Stack().PeekOrNull(), upper);
    EXPECT_EQ(JournalSince(mark), (Strings{"HomeView.OnExit(lower)", "HomeView.OnResume(upper)"}));
}

TEST_F(ContextManagerTest, PoppingADescriptorThatIsNotOnTheStackStillResumesTheTop) {
    Push<HomeContext>(UIType::HomeView(), "home");
    auto pause = Push<PauseContext>(UIType::PauseView(), "pause");
    analytics.clear();

    size_t mark = journal.size();
    // The second argument decides whether the top is resumed. The page close is reported for the
    // descriptor passed in, although no context matched it and nothing was removed.
    Stack().Pop(UIType::HelpView(), true);
    EXPECT_EQ(JournalSince(mark),
              (Strings{"PauseView.OnResume(pause)", "PauseView.OnResumeAnimateEnd(pause)"}));
    EXPECT_EQ(analytics, (Strings{"Page_Close Page=HelpView"}));
    EXPECT_EQ(Stack().GetCount(), 2);
    EXPECT_EQ(Stack().GetPopPreContext(), nullptr);

    mark = journal.size();
    Stack().Pop(UIType::HelpView(), false);
    EXPECT_TRUE(JournalSince(mark).empty());
}

// A tip on top is exited and its place taken by the new one, so the count stays at 2 and home gets
// neither OnPause nor OnResume. TipView.OnInit appears once because the view object is reused.
TEST_F(ContextManagerTest, ATipReplacesTheTipBeforeItWithoutPausingOrResumingTheViewBelow) {
    Stack().SetTextTranslator([](const std::string& key) {
        static const std::map<std::string, std::string> table = {{"LB_SAVED", "Saved"},
                                                                 {"网络异常", "Network error"}};
        auto it = table.find(key);
        return it == table.end() ? key : it->second;
    });
    auto home = Push<HomeContext>(UIType::HomeView(), "home");
    const size_t mark = journal.size();

    ContextManager::PushTip("first", 2);
    ContextManager::PushTip("LB_SAVED", 3);

    ASSERT_EQ(Stack().GetCount(), 2);
    auto tip = std::dynamic_pointer_cast<TipContext>(Stack().PeekOrNull());
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->content, "Saved");
    EXPECT_EQ(tip->duration, 3);
    EXPECT_EQ(&tip->ViewType, &UIType::TipView());
    // With a class given, PeekOrNull passes over a top of that class: the tip is skipped and home
    // returned.
    EXPECT_EQ(Stack().PeekOrNull<TipContext>(), home);
    EXPECT_EQ(JournalSince(mark), (Strings{"TipView.OnInit", "TipView.OnEnter(first)",
                                           "TipView.OnExit(first)", "TipView.OnEnter(Saved)"}));

    ContextManager::HintNetError("timeout");
    EXPECT_EQ(std::dynamic_pointer_cast<TipContext>(Stack().PeekOrNull())->content, "Network error:timeout");
    ContextManager::HintNetError("");
    // Fetched again because HintNetError put a new context in place; the old pointer still holds
    // the LB_SAVED tip.
    tip = std::dynamic_pointer_cast<TipContext>(Stack().PeekOrNull());
    EXPECT_EQ(tip->content, "Network error");
    EXPECT_EQ(tip->duration, ContextManager::kNetErrorTipSeconds);
    EXPECT_EQ(Stack().GetCount(), 2);
}

// Popping runs from the top down, and each removal resumes whatever is then on top. From home,
// loading, dialog, pause: pause exits and dialog resumes, then dialog exits and loading resumes.
// Loading stays, so home is taken from under it, which resumes loading a second time.
TEST_F(ContextManagerTest, PopAllWithTheLoadingViewExceptedResumesEachPredecessorOnTheWayDown) {
    Push<HomeContext>(UIType::HomeView(), "home");
    auto loading = Push<LoadingContext>(UIType::SceneLoadingView(), "loading");
    Push<DialogContext>(UIType::DialogView(), "dialog");
    Push<PauseContext>(UIType::PauseView(), "pause");
    const size_t mark = journal.size();

    Stack().PopAll({&UIType::SceneLoadingView()});

    ASSERT_EQ(Stack().GetCount(), 1);
    EXPECT_EQ(Stack().PeekOrNull(), loading);
    EXPECT_EQ(JournalSince(mark),
              (Strings{"PauseView.OnExit(pause)", "PauseView.OnExitAnimateEnd(pause)",
                       "DialogView.OnResume(dialog)", "DialogView.OnResumeAnimateEnd(dialog)",
                       "DialogView.OnExit(dialog)", "SceneLoadingView.OnResume(loading)",
                       "HomeView.OnExit(home)", "SceneLoadingView.OnResume(loading)"}));

    Stack().PopAll();
    EXPECT_EQ(Stack().GetCount(), 0);
    EXPECT_EQ(Stack().PeekOrNull(), nullptr);
}

// Two exit lengths matter in a pop: the popped view's own length decides when it hides, and the
// length of the view uncovered decides how long the cutout waits.
TEST_F(ContextManagerTest, AnAnimatedViewWithoutAnExitStateHidesAtOnceAndItsCutoutIsNotDelayed) {
    Push<HomeContext>(UIType::HomeView(), "home");
    Push<PauseContext>(UIType::PauseView(), "pause");
    Push<DialogContext>(UIType::DialogView(), "dialog");
    EXPECT_EQ(ViewComponent<zentrapix::AnimateView>(UIType::PauseView())->exitAnimationLength, 0);
    EXPECT_FLOAT_EQ(ViewComponent<zentrapix::AnimateView>(UIType::DialogView())->exitAnimationLength, 0.3f);

    // Down to the pause view, which has no exit animation: announced in the same call.
    cutouts.clear();
    Stack().Pop(UIType::DialogView());
    ASSERT_EQ(cutouts.size(), 1u);
    EXPECT_EQ(cutouts[0].config, UIType::PauseView().cutoutConfig);
    EXPECT_TRUE(Shown(UIType::DialogView())) << "the dialog hides when its exit animation ends";

    // Its own exit hides it at once.
    Stack().Pop(UIType::PauseView());
    EXPECT_FALSE(Shown(UIType::PauseView()));
}

TEST_F(ContextManagerTest, PoppingDownToAnAnimatedViewDelaysTheCutoutByItsExitLengthInGameTime) {
    Push<HomeContext>(UIType::HomeView(), "home");
    Push<DialogContext>(UIType::DialogView(), "dialog");
    Push<PauseContext>(UIType::PauseView(), "pause");
    cutouts.clear();

    const double popped = Now();
    Stack().Pop(UIType::PauseView());
    EXPECT_TRUE(cutouts.empty());
    // Frozen game time holds it back.
    Eng().GetTime().setTimeScale(0);
    // A full second is over three times the 0.3 second wait, so a timer on unscaled time would
    // have fired here.
    StepSeconds(1);
    EXPECT_TRUE(cutouts.empty());
    Eng().GetTime().setTimeScale(1);
    StepSeconds(0.35);
    ASSERT_EQ(cutouts.size(), 1u);
    EXPECT_EQ(cutouts[0].config, UIType::DialogView().cutoutConfig);
    // Both times are game time, so the frozen second does not count. The announcement falls on a
    // frame, hence the tolerance of one 60 Hz frame plus a little for rounding.
    EXPECT_NEAR(cutouts[0].time - popped, 0.3, 1.0 / 60 + 1e-6);
}

// Two failures are told apart: SettingView's object exists but carries no BaseView, while
// HelpView's template cannot be loaded. Each context still counts on the stack, so a pop has to
// work without a view.
TEST_F(ContextManagerTest, AViewWithoutItsTemplateOrViewComponentIsLoggedAndItsContextStays) {
    Push<SettingContext>(UIType::SettingView(), "setting");
    EXPECT_TRUE(
        LoggedContaining("ContextManager.Push: the view object of path : View/Dialogs/SettingView name : "
                         "SettingView has no BaseView"));
    EXPECT_EQ(Stack().GetCount(), 1);

    Push<DialogContext>(UIType::HelpView(), "help");
    EXPECT_TRUE(LoggedContaining("Load ui asset object failure:View/Dialogs/HelpView"));
    EXPECT_TRUE(LoggedContaining("ContextManager.Push: no view object for path : View/Dialogs/HelpView"));
    EXPECT_EQ(Stack().GetCount(), 2);

    // The app goes on: both pop, and other views still show.
    Stack().Pop(UIType::HelpView());
    Stack().Pop(UIType::SettingView());
    EXPECT_EQ(Stack().GetCount(), 0);
    Push<HomeContext>(UIType::HomeView(), "home");
    EXPECT_TRUE(Shown(UIType::HomeView()));
}

// GetUIType searches by descriptor and gives the lowest match, while IsTargetContext looks at the
// class of the top. On an empty stack the answers are null and false.
TEST_F(ContextManagerTest, LookupsFindTheTopTheLowestOfADescriptorAndTheTopsClass) {
    EXPECT_EQ(Stack().PeekOrNull(), nullptr);
    EXPECT_FALSE(Stack().IsTargetContext<HomeContext>());
    auto first = Push<DialogContext>(UIType::DialogView(), "first");
    Push<HomeContext>(UIType::HomeView(), "home");
    auto second = Push<DialogContext>(UIType::DialogView(), "second");

    EXPECT_EQ(Stack().GetUIType(UIType::DialogView()), first);
    EXPECT_EQ(Stack().GetUIType(UIType::GameView()), nullptr);
    EXPECT_TRUE(Stack().IsTargetContext<DialogContext>());
    EXPECT_TRUE(Stack().IsTargetContext<LabelledContext>()) << "a base class of the top counts";
    // The probe supplies just its class: its descriptor differs from the top's, and the match
    // still holds.
    EXPECT_TRUE(Stack().IsTargetContext(DialogContext(UIType::ExitAffirmView(), "probe")));
    EXPECT_FALSE(Stack().IsTargetContext(HomeContext(UIType::HomeView(), "probe")));
    EXPECT_EQ(Stack().PeekOrNull<DialogContext>()->ViewType, UIType::HomeView());
    EXPECT_EQ(Stack().Contexts().front(), first);
    EXPECT_EQ(Stack().Contexts().back(), second);
}

}  // namespace
}  // namespace viewstack_test
