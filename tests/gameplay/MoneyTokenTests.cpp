/*
 * Checks the money token in two settings: alone on a canvas, where the tests call its methods
 * directly, and on the real board, where a shot or a new game drives it. Positions are compared
 * with board cells, and slides are timed in frames taken from m_Time.
 */
#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "PlayFixture.h"
#include "gameplay/BoardGeometry.h"
#include "gameplay/MoneyManager.h"

namespace {

using effect_test::EffectTest;
using zentrapix::BoardGeometry;
using zentrapix::MoneyManager;

class MoneyTokenTest : public EffectTest {
  protected:
    MoneyTokenTest() {
        engine::Node& bricks = canvas->AddChild("Bricks");
        engine::Node& node = bricks.AddChild("MoneyManager");
        // The node stays off until the component has its token, so activation finds m_Money
        // already set.
        node.SetActive(false);
        money = &node.AddComponent<MoneyManager>();
        money->m_Money = Prefab("Prefabs/Money", bricks);
        node.SetActive(true);
    }
    engine::Vec2 TokenAt() const { return money->m_Money->LocalPosition().xy(); }

    MoneyManager* money = nullptr;
};

TEST_F(MoneyTokenTest, TheTokenStartsHiddenAndShowsInItsCellAtOnce) {
    EXPECT_FALSE(money->State());
    EXPECT_FALSE(money->m_Money->ActiveSelf());

    money->Show(4, 5);
    EXPECT_TRUE(money->State());
    EXPECT_TRUE(money->m_Money->ActiveSelf());
    EXPECT_EQ(money->Array(), 4);
    EXPECT_EQ(money->Index(), 5);
    // Row 5 lies 5 × 182 below row 0 at -91, so y is -1001. The numbers are written out here,
    // while the later tests take them from BoardGeometry::Slot.
    EXPECT_EQ(TokenAt(), engine::Vec2(364, -91 - 5 * 182));
}

TEST_F(MoneyTokenTest, ASlideTakesItsTimeAndEndsInTheNewCell) {
    money->Show(1, 3);
    money->MoveTarget(1, 0);
    EXPECT_TRUE(money->Tween());
    // Index names the target row as soon as the slide starts, while the token itself is still on
    // its way.
    EXPECT_EQ(money->Index(), 0);
    Step(FramesFor(money->m_Time / 2));
    EXPECT_TRUE(money->Tween());
    // The token rises from y -637 in row 3 to -91 in row 0, so halfway it must lie strictly
    // between them.
    EXPECT_GT(TokenAt().y, BoardGeometry::Slot(1, 3).y);
    EXPECT_LT(TokenAt().y, BoardGeometry::Slot(1, 0).y);
    Step(FramesFor(money->m_Time / 2) + 1);
    EXPECT_FALSE(money->Tween());
    EXPECT_EQ(TokenAt(), BoardGeometry::Slot(1, 0));
}

TEST_F(MoneyTokenTest, APickUpMidSlideTakesTheTokenOffAndEndsTheSlide) {
    money->Show(2, 4);
    money->MoveTarget(2, 1);
    Step(10);
    money->ShowTweener();
    EXPECT_FALSE(money->State());
    EXPECT_FALSE(money->Tween());
    EXPECT_FALSE(money->m_Money->ActiveSelf());
    // Taken after the pick-up; a slide still running would move the token during the full slide
    // time stepped next.
    const engine::Vec2 where = TokenAt();
    Step(FramesFor(money->m_Time));
    EXPECT_EQ(TokenAt(), where);

    money->Show(0, 2);
    EXPECT_EQ(TokenAt(), BoardGeometry::Slot(0, 2)) << "a new token is placed at once";
    EXPECT_FALSE(money->Tween());
}

}  // namespace

namespace {

// The token's life on the real board: the merge pass moves and collects it.
class MoneyOnBoardTest : public testing_support::PlayTest {
  protected:
    MoneyManager& Money() { return *MoneyManager::Instance(); }
    engine::Vec2 TokenAt() { return Money().m_Money->LocalPosition().xy(); }
    static int FramesFor(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }
};

TEST_F(MoneyOnBoardTest, ATokenWhoseColumnIsEmptiedSlidesToRowZero) {
    LayOut({{}, {2}, {}, {}, {}});
    // Row 1 is the free cell under the column's only brick.
    Money().Show(1, 1);
    // The shot's 2 in column 0 takes the 2 of column 1 (sideways merges run towards the shot).
    ASSERT_TRUE(Shoot(0, 2));
    ASSERT_EQ(Numbers()[1], std::vector<int>{});
    EXPECT_TRUE(Money().State());
    EXPECT_EQ(Money().Array(), 1);
    // Column 1 went from one brick to none, so the token moves up from row 1 to row 0 but is not
    // collected, as the shot went into column 0.
    EXPECT_EQ(Money().Index(), 0);
    Step(FramesFor(Money().m_Time) + 1);
    EXPECT_FALSE(Money().Tween());
    EXPECT_EQ(TokenAt(), BoardGeometry::Slot(1, 0));
}

TEST_F(MoneyOnBoardTest, AShotIntoTheTokensColumnCollectsIt) {
    LayOut({{}, {}, {8}, {}, {}}, 2);
    Money().Show(2, 1);
    const int money = Data().m_Money;
    // The 4 lands under an 8 and cannot merge, so the landing alone collects the token.
    ASSERT_TRUE(Shoot(2, 4));
    EXPECT_FALSE(Money().State());
    EXPECT_FALSE(Money().m_Money->ActiveSelf());
    EXPECT_EQ(Data().m_Money, money + 1);
    EXPECT_EQ(Play().GetMoney, 1);
}

TEST_F(MoneyOnBoardTest, ANewGameTakesTheTokenOff) {
    Money().Show(3, 0);
    StartGame();
    EXPECT_FALSE(Money().State());
    EXPECT_FALSE(Money().m_Money->ActiveSelf());
}

}  // namespace
