/*
 * Checks where bricks stand, which numbers they carry and what state play is in after shots, after
 * a saved board is loaded and after direct calls on a brick. Columns are 182 apart with column 2
 * at x 0, and rows count down from y -91 in the same steps. A test lays out a board, acts on it
 * and then steps frames until play rests before it reads the final positions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/core/Engine.h"
#include "gameplay/BricksFactoryManager.h"

namespace {

using testing::ElementsAre;
using zentrapix::Brick;
using zentrapix::GamePlayManager;
using zentrapix::GameState;

// Adds short ways to reach a brick and its place to the play fixture.
class BoardTest : public testing_support::PlayTest {
  protected:
    // Row 0 is the top of a column, so the lowest brick has the highest row.
    Brick& At(int column, int row) {
        return *Play().BricksDic().at(column).at(static_cast<size_t>(row)).Get();
    }
    static engine::Vec2 XY(const Brick& brick) {
        const engine::Vec3 p = brick.GetNode().LocalPosition();
        return {p.x, p.y};
    }
};

TEST_F(BoardTest, AShotFliesUpFromTheLineAndLandsUnderTheLowestBrickOfItsColumn) {
    LayOut({{}, {}, {8, 16}, {}, {}});
    // Shoots a 2 into column 2. The column holds 8 and 16, so nothing merges, and the shot already
    // owns row 2 while it is still flying.
    Play().Selected(2, 2);
    Brick& shot = At(2, 2);
    EXPECT_EQ(XY(shot).y, -1111.0f) << "it starts on the game-over line";
    EXPECT_EQ(XY(shot).x, 0.0f);
    EXPECT_TRUE(shot.m_Tween);
    EXPECT_EQ(Play().State(), GameState::Tween);
    ASSERT_TRUE(StepUntilRest());
    // Row 2 lies two steps below the first: -91 - 364 = -455.
    EXPECT_EQ(XY(At(2, 2)).y, -91.0f - 2 * 182.0f);

    Play().Selected(4, 2);
    ASSERT_TRUE(StepUntilRest());
    EXPECT_EQ(XY(At(4, 0)).x, 364.0f);
    EXPECT_EQ(XY(At(4, 0)).y, -91.0f) << "an empty column takes the shot at row 0";
    EXPECT_EQ(Play().State(), GameState::Handle);
    EXPECT_EQ(Play().m_LasetSelect, 4);
    EXPECT_EQ(At(4, 0).GetNode().Name(), "4x0");
}

TEST_F(BoardTest, ASavedBoardIsRebuiltWithEveryBrickInItsSlotAndTheMissingCountersZero) {
    Data().m_BrickCount = 4;
    // Columns 2 and 4 are absent from the saved data, yet they must come back as empty columns.
    Data().m_BricksInfo = {{0, {2, 4, 8}}, {1, {}}, {3, {16}}};
    Data().m_BrickNumDic = {{2, 3}, {4, 1}};
    Data().m_DownValue = 40;
    Data().m_Score = 120;
    Play().RefreshInitInfo();

    EXPECT_THAT(Numbers(), ElementsAre(ElementsAre(2, 4, 8), ElementsAre(), ElementsAre(), ElementsAre(16),
                                       ElementsAre()));
    EXPECT_EQ(XY(At(0, 0)).y, -91.0f);
    EXPECT_EQ(XY(At(0, 2)).x, -364.0f);
    EXPECT_EQ(XY(At(0, 2)).y, -91.0f - 2 * 182.0f);
    EXPECT_EQ(XY(At(3, 0)).x, 182.0f);
    EXPECT_FALSE(At(0, 1).m_Tween) << "saved bricks are placed at once";
    EXPECT_EQ(Play().DownValue(), 40.0f);
    EXPECT_EQ(Play().ContentRoot()->LocalPosition().y, -40.0f);
    EXPECT_EQ(Play().Score(), 120);
    // One counter for each power of two from 2 to 8192, which makes 13, though only two were
    // saved.
    EXPECT_EQ(Play().BrickNumDic().size(), 13u);
    EXPECT_EQ(Play().BrickNumDic().at(2), 3);
    EXPECT_EQ(Play().BrickNumDic().at(8192), 0);
    EXPECT_EQ(Play().State(), GameState::None);

    Play().ClearData();
    EXPECT_TRUE(Play().BricksDic().empty());
    EXPECT_EQ(Play().DownValue(), 0.0f);
}

TEST_F(BoardTest, NumbersAreCappedAtTheBoardsLargestValue) {
    EXPECT_EQ(Play().m_MaxValue, 8192) << "the scene's setting";
    Brick& brick = zentrapix::BricksFactoryManager::Instance()->CreateBrick(0, 0, 16, 8192);
    // With one argument the call applies the pending count, and the argument is the cap.
    brick.RefreshNumber(8192);
    EXPECT_EQ(brick.Number(), 16) << "no pending count leaves it";
    brick.SetCount(2);
    brick.RefreshNumber(8192);
    // A count of 2 doubles twice: 16, 32, 64. The count is then used up.
    EXPECT_EQ(brick.Number(), 64);
    EXPECT_EQ(brick.m_Count, 0);
    // With two arguments the first is the new number and the second the cap. Doubling 4096 twice
    // would give 16384, so the next refresh stops at 8192.
    brick.RefreshNumber(4096, 8192);
    brick.SetCount(2);
    brick.RefreshNumber(8192);
    EXPECT_EQ(brick.Number(), 8192);
    brick.RefreshNumber(20000, 8192);
    EXPECT_EQ(brick.Number(), 8192);
}

TEST_F(BoardTest, AnUnknownDirectionDoesNotMoveABrick) {
    LayOut({{2}, {}, {}, {}, {}});
    for (const int dir : {0, 5}) {
        At(0, 0).MoveToCombine(dir);
        EXPECT_FALSE(At(0, 0).m_Tween);
    }
    At(0, 0).MoveToCombine(Brick::kRight);
    EXPECT_TRUE(At(0, 0).m_Tween);
    Step(40);
    EXPECT_TRUE(At(0, 0).m_Destory);
    // One column to the right of -364. The brick is marked for removal but can still be read from
    // its slot.
    EXPECT_NEAR(XY(At(0, 0)).x, -182.0f, 0.01f);
}

TEST_F(BoardTest, ThePreviewStandsUnderItsColumn) {
    zentrapix::Next& next = *Play().GetNext();
    EXPECT_EQ(next.Index(), 2) << "a game starts under the middle column";
    next.Init(4, 8);
    EXPECT_EQ(next.GetNode().LocalPosition().x, 364.0f);
    EXPECT_EQ(next.GetNode().LocalPosition().y, 0.0f);
    EXPECT_EQ(next.Value(), 8);
}

TEST_F(BoardTest, TheSnapshotForAnUnfinishedGameHoldsTheBoardTopFirst) {
    LayOut({{2, 4}, {}, {8}, {}, {}});
    const zentrapix::BoardSnapshot snapshot = Play().SnapshotBoard();
    EXPECT_THAT(snapshot.columns.at(0), ElementsAre(2, 4));
    EXPECT_THAT(snapshot.columns.at(2), ElementsAre(8));
    EXPECT_EQ(snapshot.brickNumDic.size(), 13u);
}

}  // namespace
