/*
 * Drives shots by pointer and by key from the input injector to the bricks on the board. A press
 * or a move sets the preview's column, a release shoots, and play then runs through Tween until it
 * rests. The tests read the preview, the play state and the board's numbers between single frames,
 * so the steps between input and check matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/input/Key.h"
#include "gameplay/TextTweener.h"
#include "ui/Message.h"
#include "ui/MsgSubType.h"
#include "ui/MsgType.h"

namespace {

using zentrapix::GamePlayManager;
using zentrapix::GameState;

class ShotTest : public testing_support::PlayTest {};

// Five columns of 182 units centred on the screen reach from -455 to 455. Column 0 ends at -455 +
// 182 = -273, which already belongs to column 1, and points beyond either edge count as the
// nearest column.
TEST_F(ShotTest, TheColumnUnderThePointerIsClampedToTheBoard) {
    struct Case {
        float canvasX;
        int column;
    };
    // Canvas x from the screen's centre (540).
    const Case cases[] = {{-600, 0}, {-455, 0}, {-274, 0}, {-273, 1}, {0, 2},
                          {272, 3},  {454, 4},  {455, 4},  {700, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(Play().ColumnAtScreenPoint({540 + c.canvasX, 600}), c.column) << c.canvasX;
}

TEST_F(ShotTest, ATapShootsThePreviewIntoTheColumnUnderTheReleaseAndPressesInTheTopFifthDoNothing) {
    LayOut({{}, {}, {}, {}, {}});
    // Read before the shot, which uses up this preview.
    const int value = Play().GetNext()->Value();
    Tap(OverColumn(4, 0.85f));
    EXPECT_EQ(Play().State(), GameState::Handle);
    EXPECT_EQ(Numbers()[4].size(), 0u);

    // Height is measured from the bottom, so 0.85 above was in the top fifth; 0.8 is the limit and
    // still counts.
    Eng().Injector().Press(OverColumn(0, 0.8f));
    Step();
    EXPECT_EQ(Play().GetNext()->Index(), 0) << "the preview follows the press";
    Eng().Injector().Move(OverColumn(3));
    Step();
    EXPECT_EQ(Play().GetNext()->Index(), 3) << "and the held pointer";
    // There is no move to column 4 first: the preview is still at 3, and the release point decides
    // where the brick goes.
    Eng().Injector().Release(OverColumn(4));
    Step();
    EXPECT_EQ(Play().State(), GameState::Tween);
    ASSERT_TRUE(StepUntilRest());
    EXPECT_EQ(Numbers()[4], std::vector<int>{value});
    EXPECT_EQ(Play().GetNext()->Index(), 2) << "the preview returns under the middle column";
}

TEST_F(ShotTest, KeysMoveThePreviewAndShootThroughThePressAndReleasePaths) {
    LayOut({{}, {}, {}, {}, {}});
    const int value = Play().GetNext()->Value();
    // From the middle column 2, three steps left give 1, 0 and again 0.
    Eng().Injector().Tap(engine::Key::Left);
    Step();
    Eng().Injector().Tap(engine::Key::A);
    Step();
    Eng().Injector().Tap(engine::Key::A);
    Step();
    EXPECT_EQ(Play().GetNext()->Index(), 0) << "clamped at the left edge";
    Eng().Injector().Tap(engine::Key::D);
    Step();
    EXPECT_EQ(Play().GetNext()->Index(), 1);
    Eng().Injector().Tap(engine::Key::Space);
    Step();
    ASSERT_TRUE(StepUntilRest());
    EXPECT_EQ(Numbers()[1], std::vector<int>{value});

    for (const engine::Key key : {engine::Key::Return, engine::Key::Up}) {
        // Cleared so that the 3 found below can come from this shot alone.
        Play().m_LasetSelect = -1;
        Eng().Injector().Tap(engine::Key::Right);
        Step();
        Eng().Injector().Tap(key);
        Step();
        EXPECT_EQ(Play().State(), GameState::Tween);
        EXPECT_EQ(Play().m_LasetSelect, 3);
        // Resting brings the preview back to column 2, from where the next round's Right reaches 3
        // again.
        ASSERT_TRUE(StepUntilRest());
    }
}

TEST_F(ShotTest, TheFirstShotOfAGameStopsAndHidesTheStartHint) {
    ASSERT_EQ(Play().State(), GameState::StartWait);
    zentrapix::TextTweener* hint = Play().m_TextTweener.Get();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->GetNode().ActiveSelf());
    Eng().Injector().Press(OverColumn(1));
    Step();
    EXPECT_TRUE(hint->GetNode().ActiveSelf()) << "a press alone keeps it";
    Eng().Injector().Release(OverColumn(1));
    Step();
    EXPECT_FALSE(hint->GetNode().ActiveSelf());
    EXPECT_FALSE(hint->IsPlaying());
    EXPECT_EQ(Play().State(), GameState::Tween);
}

TEST_F(ShotTest, TheTutorialShotGoesIntoTheMiddleColumnWhateverThePointerIsOver) {
    PlayerData().SetHasFinishTutorial(false);
    // The start chooses between StartWait and CourseHandle by the tutorial flag, so the flag is
    // set first.
    StartGame();
    ASSERT_EQ(Play().State(), GameState::CourseHandle);
    EXPECT_TRUE(Play().hand->ActiveSelf());
    EXPECT_EQ(Play().GetNext()->Value(), 2) << "every value is 2 before the tutorial is done";
    // Covered by a view and uncovered again, the tutorial still waits for its shot.
    zentrapix::Message::Send(zentrapix::MsgType::GAME_PLAY_STATE, zentrapix::MsgSubType::GAME_PAUSE);
    zentrapix::Message::Send(zentrapix::MsgType::GAME_PLAY_STATE, zentrapix::MsgSubType::GAME_RESUME);
    Step(5);
    ASSERT_EQ(Play().State(), GameState::CourseHandle);
    // Released over column 4, yet the brick lands in column 2. The two frames of the tap are
    // enough, with no wait for rest.
    Tap(OverColumn(4));
    EXPECT_FALSE(Play().hand->ActiveSelf());
    EXPECT_EQ(Play().State(), GameState::Handle) << "no merge pass follows the tutorial shot";
    EXPECT_EQ(Numbers()[2], std::vector<int>{2});
    EXPECT_TRUE(PlayerData().HasFinishTutorial());
}

}  // namespace
