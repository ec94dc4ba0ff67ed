/*
 * Drives the game screen through its real buttons and the back key, then opens the other in-game
 * views one after another to see whether they settle. The first fixture looks at play state, the
 * view stack and stored data; the second adds a headless renderer and the loaded text table for
 * checking labels. In the tour of views each case starts from the running game, so the loop has to
 * undo whatever the previous view did to the stack and the board.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "InGameViewFixture.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "gameplay/ContinueGameContext.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameState.h"
#include "gameplay/GameView.h"
#include "support/UiChecks.h"
#include "ui/AnimateView.h"
#include "ui/DialogContext.h"
#include "ui/LangProxy.h"

// The game screen over the board, and every in-game view as a player sees it: each template loads
// without faults, comes to rest whole with its texts from the text table. With
// ZENTRAPIX_VIEW_SHOTS=DIR set, each is also written there as a PNG to look at.
//
// The game screen's behaviour: it starts the game, shows its buttons once the tutorial is done,
// opens the pause view, and leaves through the leave-game confirmation without saving anything.
namespace {

using namespace zentrapix;
using ingame_test::InGameViewTest;

class GameViewTest : public InGameViewTest {
  protected:
    const UIType& Screen() { return UIType::GameView(); }
    bool ButtonShown(const std::string& name) {
        // Judged through the whole hierarchy, so a button under a hidden parent counts as hidden.
        return At(Screen(), "SafeArea/TopBar/" + name).ActiveInHierarchy();
    }
    bool HomeLoaded() {
        return Eng().StepUntil([this] { return Eng().Scenes().ActiveScene().Name() == "Home"; }, 10);
    }
};

TEST_F(GameViewTest, EnteringHandsTheScoreTextsOverAndStartsAGame) {
    EnterGame();

    ASSERT_TRUE(Shown(Screen()));
    // The controller must hold these very labels, not just equal text, because it writes later
    // scores into them.
    EXPECT_EQ(Play().m_ScoreText.Get(),
              At(Screen(), "SafeArea/TopBar/ScoreCard/Score").GetComponent<engine::Text>());
    EXPECT_EQ(Play().m_MaxScoreText.Get(),
              At(Screen(), "SafeArea/TopBar/ScoreCard/Best/Value").GetComponent<engine::Text>());
    EXPECT_EQ(Play().State(), GameState::StartWait);
    EXPECT_TRUE(Play().m_Content->ActiveSelf()) << "the board shows";
    for (const char* button : {"BackBtn", "PauseBtn", "HelpBtn"})
        EXPECT_TRUE(ButtonShown(button)) << button;
    EXPECT_FALSE(ButtonShown("RedBtn")) << "no red packets without the red-packet feature";
}

TEST_F(GameViewTest, ButtonsWaitForTheEndOfTheTutorial) {
    // An unfinished tutorial starts the game in the course state instead of the usual wait.
    EnterGame(/*tutorialDone=*/false);
    EXPECT_EQ(Play().State(), GameState::CourseHandle);
    for (const char* button : {"BackBtn", "PauseBtn", "HelpBtn"})
        EXPECT_FALSE(ButtonShown(button)) << button;

    Data().CompleteCourse();  // announces TUTORIAL_FINISH

    // No frame is stepped in between, so the screen has to react while the message is being sent.
    for (const char* button : {"BackBtn", "PauseBtn", "HelpBtn"})
        EXPECT_TRUE(ButtonShown(button)) << button;
}

TEST_F(GameViewTest, AViewOnTopPausesThePlayAndItsReturnResumesIt) {
    EnterGame();
    ASSERT_TRUE(Tap(Screen(), "SafeArea/TopBar/HelpBtn"));
    EXPECT_TRUE(OnStack(UIType::HelpView()));
    EXPECT_EQ(Play().State(), GameState::Pause);

    // Popped from code rather than by its button, as the return to the game screen is what matters
    // here.
    Stack().Pop(UIType::HelpView(), true);
    Step();
    EXPECT_NE(Play().State(), GameState::Pause);
    // Exactly one: a doubled announcement would resume the play twice.
    EXPECT_EQ(PlayStateCount(MsgSubType::GAME_RESUME), 1);
}

TEST_F(GameViewTest, PauseOpensThePauseViewWithTheRunningScores) {
    EnterGame();
    // Assigned without a refresh, so the pause view must take the numbers from the controller and
    // not from the labels.
    Play().m_Score = 8;
    Play().m_MaxScore = 64;

    ASSERT_TRUE(Tap(Screen(), "SafeArea/TopBar/PauseBtn"));

    ASSERT_TRUE(Shown(UIType::PauseView()));
    // 8 is one digit shorter than 64 and is padded with two spaces.
    EXPECT_EQ(TextAt(UIType::PauseView(), "Panel/Scores/Score/Value"), "8  ");
    EXPECT_EQ(TextAt(UIType::PauseView(), "Panel/Scores/Best/Value"), "64");
    EXPECT_EQ(Play().State(), GameState::Pause);
    EXPECT_FALSE(Play().m_Content->ActiveSelf()) << "the board hides under the pause view";
}

TEST_F(GameViewTest, TheBackButtonLeavesWithoutSavingOrCountingTheGame) {
    EnterGame();
    // A score that would show up in the best score or the stored one if leaving saved anything.
    Play().m_Score = 500;
    const int games = Data().m_NormalMaxGameTimes;
    const int best = Data().m_MaxScore;
    // The fallback of -1 makes a missing key comparable: it must still be missing after the game
    // is left.
    const int storedScore = Eng().Prefs().GetInt(GameDataManager::SCORE, -1);

    ASSERT_TRUE(Tap(Screen(), "SafeArea/TopBar/BackBtn"));
    ASSERT_TRUE(Shown(UIType::ExitAffirmView()));
    EXPECT_TRUE(DialogContext::isOpenExit());
    EXPECT_EQ(Play().State(), GameState::Pause);
    // The confirmation is needed; until this tap the game is merely paused.
    ASSERT_TRUE(Tap(UIType::ExitAffirmView(), "Panel/BtnOk"));

    ASSERT_TRUE(HomeLoaded());
    EXPECT_EQ(Data().m_NormalMaxGameTimes, games);
    EXPECT_EQ(Data().m_MaxScore, best);
    EXPECT_EQ(Eng().Prefs().GetInt(GameDataManager::SCORE, -1), storedScore) << "no score stored";
}

TEST_F(GameViewTest, TheBackKeyDuringAnOpenLeaveConfirmationDoesNothingMore) {
    EnterGame();
    BackKey();
    ASSERT_TRUE(Shown(UIType::ExitAffirmView()));
    // Both counts are taken after the first key press, so the comparison covers the two further
    // presses alone.
    const int contexts = Stack().GetCount();
    const int pauses = PlayStateCount(MsgSubType::GAME_PAUSE);

    BackKey();
    BackKey();

    EXPECT_EQ(Stack().GetCount(), contexts);
    EXPECT_EQ(PlayStateCount(MsgSubType::GAME_PAUSE), pauses);
    EXPECT_TRUE(DialogContext::isOpenExit());

    // Declined, the game plays on and the key asks again.
    ASSERT_TRUE(Tap(UIType::ExitAffirmView(), "Panel/BtnCenter"));
    // Half a second for the dialog to close.
    Step(30);
    EXPECT_FALSE(OnStack(UIType::ExitAffirmView()));
    EXPECT_NE(Play().State(), GameState::Pause);
    // A new dialog opens only if the open-exit flag was cleared when the first was declined.
    BackKey();
    EXPECT_TRUE(OnStack(UIType::ExitAffirmView()));
}

class InGameViewLooksTest : public InGameViewTest {
  protected:
    InGameViewLooksTest() {
        // Drawn only when looked at: a frame of the software renderer is slow.
        renderer = engine::Renderer::CreateHeadless();
        // The translator is installed before a test enters the game, so the views find it when
        // they load.
        Stack().SetTextTranslator([](const std::string& text) { return LangProxy::Translate(text); });
        // The table loads asynchronously: pending reads are finished first, then frames are
        // stepped until the callback sets this flag.
        bool loaded = false;
        LangProxy::Instance()->Init([&loaded] { loaded = true; });
        Eng().GetResources().FinishPendingReads();
        Eng().StepUntil([&loaded] { return loaded; }, 2);
        // Optional; with the variable unset the checks run and no pictures are written.
        if (const char* dir = std::getenv("ZENTRAPIX_VIEW_SHOTS"))
            shotsDir = dir;
    }
    void Render() { renderer->RenderFrame(Eng().Ui()); }
    void Shot(const std::string& name) {
        // Returns before drawing, so a run without pictures saves the slow frames.
        if (shotsDir.empty())
            return;
        Render();
        std::filesystem::create_directories(shotsDir);
        std::string error;
        EXPECT_TRUE(renderer->SaveScreenshot(shotsDir + "/" + name + ".png", error)) << error;
    }
    // Every label that has something to show shows all of it, and no key.
    void ExpectWholeLabels(const engine::Node& view) {
        // Shot may have drawn nothing, so the labels get a frame of their own before they are
        // measured.
        Render();
        testing_support::ExpectWholeLabels(view);
    }

    std::unique_ptr<engine::Renderer> renderer;
    std::string shotsDir;
};

TEST_F(InGameViewLooksTest, EveryInGameViewRestsWholeAfterItsEnter) {
    Data().m_MaxScore = 2048;
    EnterGame();
    Play().m_Score = 1536;
    Play().RefreshScore();
    // No two equal numbers touch in this layout, so nothing merges before the picture is taken.
    Play().LayOutBoard({{2, 8, 64, 4}, {16, 2}, {1024, 32, 8, 2, 4}, {4}, {128, 16, 2}});
    Step(20);
    EXPECT_FALSE(TemplateFaultLogged());
    Shot("GameView");
    ExpectWholeLabels(*View(UIType::GameView()));

    struct ViewCase {
        const char* name;
        // A function rather than a value: the type is fetched when its case runs.
        const UIType& (*type)();
        // What a player or the game would do to bring the view up, started from the running game
        // screen.
        std::function<void()> open;
    };
    const ViewCase cases[] = {
        {"PauseView", &UIType::PauseView, [this] { Tap(UIType::GameView(), "SafeArea/TopBar/PauseBtn"); }},
        {"ResurrectionView", &UIType::ResurrectionView, [] { GameManager::Instance()->OpenContinuePanel(); }},
        {"GameOverView", &UIType::GameOverView,
         [this] {
             // 96 against 1200 with the record flag off keeps the game-over view on top.
             Play().m_Score = 96;
             Play().m_MaxScore = 1200;
             Play().playLiHua = false;
             GameManager::Instance()->GameOver();
         }},
        {"NewRecordView", &UIType::NewRecordView,
         [this] {
             // 2560 beats 2048 and the flag is on, so the same GameOver call goes on to the
             // celebration.
             Play().m_Score = 2560;
             Play().m_MaxScore = 2048;
             Play().playLiHua = true;
             GameManager::Instance()->GameOver();
         }},
        {"ContinueGameView", &UIType::ContinueGameView,
         [this] { Stack().Push(std::make_shared<ContinueGameContext>(), true); }},
        {"ItemUseView", &UIType::ItemUseView,
         [] { DialogContext::PushDialog("", "", nullptr, nullptr, false, UIType::ItemUseView()); }},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        const UIType& type = c.type();
        // Emptied before opening, so a logged fault belongs to this view.
        logged.clear();
        c.open();
        // The new-record view follows the game-over view's enter.
        ASSERT_TRUE(Eng().StepUntil([&] { return Shown(type); }, 2));
        // The message is built only on failure, when the log has a first line to show.
        EXPECT_TRUE(logged.empty()) << logged.front();
        auto& view = ViewOf<AnimateView>(type);
        ASSERT_TRUE(view._animator);
        EXPECT_TRUE(view._animator->HasState("OnEnter"));
        EXPECT_GT(view.exitAnimationLength, 0.1f);

        // Six frames, a tenth of a second, catch the view during its enter; 36 more bring it to
        // 0.7 seconds and to rest.
        Step(6);
        Shot(std::string(c.name) + "-enter");
        Step(36);
        Shot(c.name);
        engine::Node* panel = View(type)->Find("Panel");
        ASSERT_NE(panel, nullptr);
        // Full scale and full opacity show that the enter animation ran to its end.
        EXPECT_FLOAT_EQ(panel->LocalScale().x, 1);
        EXPECT_FLOAT_EQ(panel->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
        ExpectWholeLabels(*View(type));

        // Back to the running game for the next one.
        while (Stack().GetCount() > 1)
            Stack().Pop(Stack().PeekOrNull()->ViewType, true);
        // Time for the exit animations to finish before the view is checked as gone.
        Step(40);
        EXPECT_FALSE(Shown(type));
        // Views such as the pause view hide the board, so it is shown again for the next case.
        Play().Show();
    }
}

}  // namespace
