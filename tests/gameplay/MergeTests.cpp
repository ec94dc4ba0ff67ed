#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/ui/Image.h"
#include "gameplay/MoneyManager.h"

namespace {

using testing::ElementsAre;
using zentrapix::GameState;

class MergeTest : public testing_support::PlayTest {
  protected:
    // Runs merge passes over the laid-out board until it rests.
    bool Settle() {
        Play().ChangeState(GameState::Check);
        return StepUntilRest();
    }
};

TEST_F(MergeTest, SidewaysPairsMergeTowardsTheColumnOfTheLastShot) {
    struct Case {
        Board board;
        int lastShot;
        Board expected;
    };
    const Case cases[] = {
        {{{}, {8}, {8}, {}, {}}, 3, {{}, {}, {16}, {}, {}}},
        {{{}, {}, {}, {8}, {8}}, 3, {{}, {}, {}, {16}, {}}},
        {{{}, {}, {8}, {8}, {}}, 0, {{}, {}, {16}, {}, {}}},
        {{{8}, {8}, {}, {}, {}}, 4, {{}, {16}, {}, {}, {}}},
    };
    for (const Case& c : cases) {
        LayOut(c.board, c.lastShot);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Numbers(), c.expected) << "last shot " << c.lastShot;
        EXPECT_EQ(Play().State(), GameState::Handle);
    }
}

TEST_F(MergeTest, AShotUnderAnEqualBrickMovesUpIntoIt) {
    LayOut({{}, {}, {16, 4}, {}, {}});
    ASSERT_TRUE(Shoot(2, 4));
    EXPECT_EQ(Numbers(), (Board{{}, {}, {16, 8}, {}, {}}));
    EXPECT_EQ(Play().Score(), 8);
    EXPECT_EQ(Play().MergesPopped(), 1);
}

TEST_F(MergeTest, GroupsOfFourBecomeEightTimesTheirNumber) {
    struct Case {
        const char* shape;
        Board board;
        int lastShot;
        Board expected;
    };
    const Case cases[] = {
        // The centre of a T has three equal neighbours and absorbs them all.
        {"T", {{4, 2}, {2, 2}, {8, 2}, {}, {}}, 1, {{4}, {16}, {8}, {}, {}}},
        // In a line the inner brick nearer the last shot absorbs; the chain walk counts the far end.
        {"line", {{2}, {2}, {2}, {2}, {}}, 3, {{}, {}, {16}, {}, {}}},
        {"column", {{2, 2, 2, 2}, {}, {}, {}, {}}, -1, {{16}, {}, {}, {}, {}}},
        // A closed ring counts each of its bricks once: the top-left brick absorbs the other three.
        {"ring", {{8, 8}, {8, 8}, {}, {}, {}}, -1, {{64}, {}, {}, {}, {}}},
        {"ring beside the last shot", {{}, {}, {}, {8, 8}, {8, 8}}, 4, {{}, {}, {}, {64}, {}}},
    };
    for (const Case& c : cases) {
        LayOut(c.board, c.lastShot);
        const long long popped = Play().MergesPopped();
        ASSERT_TRUE(Settle()) << c.shape;
        EXPECT_EQ(Numbers(), c.expected) << c.shape;
        EXPECT_EQ(Play().MergesPopped() - popped, 3) << c.shape;
    }
}

TEST_F(MergeTest, ThreeInALineMergeIntoTheMiddle) {
    LayOut({{16}, {16}, {16}, {}, {}}, 4);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Numbers(), (Board{{}, {64}, {}, {}, {}}));
    EXPECT_EQ(Play().Score(), 64);
}

TEST_F(MergeTest, NoBrickGoesBeyondTheLargestValueAndTheLargestNeverMerges) {
    LayOut({{4096}, {4096}, {4096}, {}, {}}, 4);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Numbers(), (Board{{}, {8192}, {}, {}, {}})) << "a 4096 absorbing two is 8192, not 16384";

    LayOut({{8192}, {8192}, {}, {}, {}}, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Numbers(), (Board{{8192}, {8192}, {}, {}, {}}));
    EXPECT_EQ(Play().State(), GameState::Handle);
}

TEST_F(MergeTest, CombosCountConsecutiveMergePassesAcrossShots) {
    LayOut({{}, {8}, {4}, {}, {}});
    // One shot, two passes: 4 + 4, then 8 + 8.
    ASSERT_TRUE(Shoot(2, 4));
    EXPECT_EQ(Numbers(), (Board{{}, {}, {16}, {}, {}}));
    EXPECT_EQ(Play().ComboCounter(), 2);
    engine::Node* banner = Play().UI_ComboBox.Get();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->ActiveSelf()) << "the banner shows from the second pass";
    EXPECT_EQ(banner->Find("TextEffect")->GetComponent<engine::Image>()->GetSprite(),
              Play().TextEffect_image[0]);

    // A shot that merges at once goes on counting.
    ASSERT_TRUE(Shoot(2, 16));
    EXPECT_EQ(Play().ComboCounter(), 3);
    EXPECT_EQ(banner->Find("TextEffect")->GetComponent<engine::Image>()->GetSprite(),
              Play().TextEffect_image[1]);

    // A shot without a merge ends the combo; the banner hides by itself.
    ASSERT_TRUE(Shoot(0, 2));
    EXPECT_EQ(Play().ComboCounter(), 0);
    Step(90);
    EXPECT_FALSE(banner->ActiveSelf());
}

TEST_F(MergeTest, ShotsAndMergesPushTheBoardBackUp) {
    // A saved board far down, so no push-back reaches 0.
    Data().m_BrickCount = 1;
    Data().m_BricksInfo = {{2, {4}}};
    Data().m_DownValue = 500;
    Play().RefreshInitInfo();
    Play().ChangeState(GameState::Handle);
    ASSERT_TRUE(Shoot(2, 4));
    // The shot by the hit value, the 8 by log2(8) × the combine value.
    EXPECT_NEAR(Play().DownValue(), 500 - 22 - 3 * 6, 0.01f);
}

TEST_F(MergeTest, EnoughMergesOfferAMoneyTokenWhichAShotIntoItsColumnCollects) {
    zentrapix::MoneyManager* money = zentrapix::MoneyManager::Instance();
    ASSERT_NE(money, nullptr);
    Play().m_GiveMoneyForCombineTimes = 2;
    LayOut({{8}, {8}, {}, {4}, {4}}, 4);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Play().m_CombineTimes, 2);
    EXPECT_EQ(Numbers(), (Board{{}, {16}, {}, {}, {8}}));
    ASSERT_TRUE(money->State()) << "offered at rest";
    const int column = money->Array();
    EXPECT_EQ(money->Index(), static_cast<int>(Numbers()[static_cast<size_t>(column)].size()))
        << "in the free cell under the column's last brick";

    ASSERT_TRUE(Shoot(column, 2048));
    EXPECT_FALSE(money->State());
    EXPECT_EQ(Play().GetMoney, 1);
    EXPECT_EQ(Data().m_Money, 1);
    EXPECT_EQ(Data().m_getMoney, 1);
    EXPECT_EQ(Play().m_CombineTimes, 0);
}

}  // namespace
