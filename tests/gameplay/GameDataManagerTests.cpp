/*
 * Checks how the game data travels between memory and the preference store: loading with defaults,
 * rejecting damaged boards, and saving at game over or app pause. Tests seed the store by its raw
 * keys, call Load through the fixture, then compare fields and stored values. A fake play
 * controller stands in for the board where a save needs a snapshot or a speed change announces a
 * level-up. The keys and the colon-separated formats are spelled out here, so changing either
 * breaks these tests as it would break existing saves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/AppServices.h"
#include "data/ConfigeManager.h"
#include "gameplay/GameDataManager.h"
#include "support/EngineFixture.h"
#include "ui/Message.h"

namespace {

using testing::ElementsAre;
using testing::Pair;
using zentrapix::BoardSnapshot;
using zentrapix::GameDataManager;
using zentrapix::SkinType;

// A play controller that reports a fixed board and records level-up tips.
struct FakeBoard : zentrapix::IPlayController {
    // Filled by a test before the save that asks for it.
    BoardSnapshot board;
    // One entry for each announced speed step, in order; true means that a step was skipped.
    std::vector<bool> levelUps;
    BoardSnapshot SnapshotBoard() const override { return board; }
    void SetLevelUpContent(bool leapfrog) override { levelUps.push_back(leapfrog); }
};

class GameDataManagerTest : public testing_support::EngineTest {
  protected:
    // Services and listeners outlive a test object, so they are cleared for the next test.
    ~GameDataManagerTest() override {
        zentrapix::AppServices::Reset();
        zentrapix::Message::RemoveAll();
    }
    // The same store the manager reads and writes, so a test can seed keys before a load and
    // inspect them after a save.
    engine::PlayerPrefs& Store() { return Eng().Prefs(); }
    GameDataManager& Data() { return *GameDataManager::Instance(); }
    // Load works on the shared instance, so a second call re-reads the store into the same object
    // and references taken earlier see the new values.
    GameDataManager& Loaded() {
        Data().Load();
        return Data();
    }
};

TEST_F(GameDataManagerTest, AFreshStoreLoadsTheDefaults) {
    GameDataManager& d = Loaded();
    EXPECT_EQ(d.m_MaxScore, 0);
    EXPECT_FLOAT_EQ(d.m_DownSpeed, 2.4f);
    EXPECT_FLOAT_EQ(d.m_CombineValue, 6.0f);
    EXPECT_TRUE(d.m_Audio);
    EXPECT_TRUE(d.m_PhoneShake);
    EXPECT_EQ(d.m_GALoginState, 1);
    EXPECT_EQ(d.m_BrickCount, 0);
    EXPECT_EQ(d.UseSkinType(), SkinType::NOTEBOOK);
}

TEST_F(GameDataManagerTest, TheOlderBestScoreIsMergedAndAnyStoredSkinLoadsAsNotebook) {
    // Two keys hold a best score; the load must come out with 500, the larger.
    Store().SetInt("MaxScore", 500);
    Store().SetInt("MAXSCORE", 300);
    Store().SetString("USESKIN", "NEON");
    // With no DOWNSPEED stored, the mode picks the default: 2.7 here against the 2.4 of an empty
    // store.
    Store().SetInt("GAMEMODE", 1);
    GameDataManager& d = Loaded();
    EXPECT_EQ(d.m_MaxScore, 500);
    EXPECT_EQ(d.UseSkinType(), SkinType::NOTEBOOK);
    EXPECT_FLOAT_EQ(d.m_DownSpeed, 2.7f) << "the default speed of the other modes";
}

TEST_F(GameDataManagerTest, ASavedBoardIsReadOnlyWhenItHasBricks) {
    Store().SetString("0", "2:4");
    Store().SetString("2", "8");
    Store().SetString("BRICKNUMDIC", "3:1");
    // The count decides whether the columns are read at all: with 0 they are ignored although
    // their keys hold bricks.
    Store().SetInt("BRICKCOUNT", 0);
    EXPECT_TRUE(Loaded().BricksInfo().empty());

    Store().SetInt("BRICKCOUNT", 3);
    GameDataManager& d = Loaded();
    // All five columns get an entry, and those without a key become empty lists.
    EXPECT_THAT(d.BricksInfo(),
                ElementsAre(Pair(0, ElementsAre(2, 4)), Pair(1, ElementsAre()), Pair(2, ElementsAre(8)),
                            Pair(3, ElementsAre()), Pair(4, ElementsAre())));
    // The counters are positional: the first field belongs to 2 and the second to 4, so 3:1 means
    // three 2s and one 4.
    EXPECT_THAT(d.BrickNumDic(), ElementsAre(Pair(2, 3), Pair(4, 1)));
}

TEST_F(GameDataManagerTest, AMalformedSavedBoardIsDroppedWholeWithOneLogLine) {
    struct Case {
        const char* column0;
        const char* counters;
    };
    // In turn: a non-number, an empty field, a value that is no power of two, a negative counter,
    // a non-numeric counter, and a value above 8192. The counter cases have a valid column, so the
    // counters alone cause the rejection.
    for (const Case& c : {Case{"2:x", ""}, Case{"2::4", ""}, Case{"3", ""}, Case{"2", "1:-1"},
                          Case{"2", "1:2:z"}, Case{"16384", ""}}) {
        SCOPED_TRACE(std::string(c.column0) + " / " + c.counters);
        // Emptied each round, so the final size counts the lines of this load only.
        logged.clear();
        // A non-zero count is needed for the load to look at the columns.
        Store().SetInt("BRICKCOUNT", 1);
        Store().SetInt("SCORE", 90);
        Store().SetString("0", c.column0);
        Store().SetString("BRICKNUMDIC", c.counters);
        GameDataManager& d = Loaded();
        EXPECT_EQ(d.m_BrickCount, 0);
        EXPECT_TRUE(d.BricksInfo().empty());
        EXPECT_TRUE(d.BrickNumDic().empty());
        EXPECT_EQ(d.m_Score, 0) << "the score of a dropped game goes with it";
        EXPECT_EQ(logged.size(), 1u);
    }
}

TEST_F(GameDataManagerTest, GameOverCountsTheGameKeepsTheBestScoreAndClearsTheSavedGame) {
    GameDataManager& d = Loaded();
    d.m_MaxScore = 120;
    d.m_DownSpeedDef = 2.4f;
    // 4.32 is 1.8 times 2.4, the top speed step; the save must go back to the default and not keep
    // this.
    d.m_DownSpeed = 4.32f;
    d.m_isOpenAchieve = 2;
    d.m_getMoney = 3;
    // With 2 as the state, the last argument decides whether the game is counted: false counts it
    // here, true leaves the counters alone in the next test.
    d.SaveDataForGameOver(200, 2, false);

    EXPECT_EQ(d.m_MaxScore, 200);
    EXPECT_EQ(d.m_Score, 0);
    EXPECT_EQ(d.m_NormalMaxGameTimes, 1);
    EXPECT_EQ(d.m_GradeTimer, 1);
    EXPECT_EQ(Store().GetInt("MAXSCORE"), 200);
    // The fallback of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(Store().GetInt("SCORE", -1), 0);
    EXPECT_EQ(Store().GetInt("BRICKCOUNT", -1), 0);
    EXPECT_FLOAT_EQ(Store().GetFloat("DOWNSPEED"), 2.4f);
    EXPECT_EQ(Store().GetInt("C_ISOPENACHIEVE", -1), 0);
    EXPECT_EQ(Store().GetInt("GETMONEY", -1), 0);
    EXPECT_EQ(Store().GetInt("BOOLCONTINUEGAME", -1), 0);
}

TEST_F(GameDataManagerTest, AbandoningAGameDoesNotCountItAndALowerScoreKeepsTheRecord) {
    GameDataManager& d = Loaded();
    d.m_MaxScore = 300;
    // 50 is also below the record of 300, so the best score must stay as it is.
    d.SaveDataForGameOver(50, 2, true);
    EXPECT_EQ(d.m_NormalMaxGameTimes, 0);
    EXPECT_EQ(d.m_GradeTimer, 0);
    EXPECT_EQ(d.m_MaxScore, 300);
    EXPECT_EQ(Store().GetInt("BOOLCONTINUEGAME", -1), 0);
    // Ending a game (state 1) counts it even when it was revived.
    d.SaveDataForGameOver(50, 1, true);
    EXPECT_EQ(d.m_NormalMaxGameTimes, 1);
}

TEST_F(GameDataManagerTest, AGameKeptForLaterStoresItsBoardAndIsWhatTheNextLoadContinues) {
    GameDataManager& d = Loaded();
    FakeBoard board;
    // Column 1 is present but empty while 2 and 4 are absent, and the save treats these
    // differently: an empty string against no key.
    board.board.columns = {{0, {2, 4}}, {1, {}}, {3, {64}}};
    board.board.brickNumDic = {{2, 5}, {4, 1}};
    board.board.downValue = 33.5f;
    d.AttachPlayController(&board);
    // Left over from an earlier save; if it survived, the next load would bring back a brick that
    // is not on the board.
    Store().SetString("4", "stale");
    d.m_isOpenAchieve = 1;
    d.m_getMoney = 2;

    d.SaveDataForAppPause(77, true);

    EXPECT_EQ(Store().GetString("0"), "2:4");
    // The fallback text would show if the key were missing, so this proves an empty string was
    // stored.
    EXPECT_EQ(Store().GetString("1", "absent"), "");
    EXPECT_FALSE(Store().HasKey("2"));
    EXPECT_EQ(Store().GetString("3"), "64");
    EXPECT_FALSE(Store().HasKey("4")) << "a column the board has no list for loses its key";
    // Thirteen fields, one for each power of two from 2 to 8192, with zeros for values the
    // snapshot does not count.
    EXPECT_EQ(Store().GetString("BRICKNUMDIC"), "5:1:0:0:0:0:0:0:0:0:0:0:0");
    // Counted from the columns: 2, 4 and 64.
    EXPECT_EQ(Store().GetInt("BRICKCOUNT"), 3);
    EXPECT_FLOAT_EQ(Store().GetFloat("DOWNVALUE"), 33.5f);
    EXPECT_EQ(Store().GetInt("SCORE"), 77);
    EXPECT_EQ(Store().GetInt("BOOLCONTINUEGAME"), 1);
    EXPECT_EQ(Store().GetInt("C_ISOPENACHIEVE"), 1);
    EXPECT_EQ(Store().GetInt("GETMONEY"), 2);
    EXPECT_EQ(d.m_BrickCount, 3);
    EXPECT_THAT(d.BricksInfo()[3], ElementsAre(64)) << "the board in memory follows the stored one";
    // The fake is a local variable, so it is detached before it goes out of scope.
    d.DetachPlayController(&board);

    GameDataManager& again = Loaded();
    EXPECT_EQ(again.m_Score, 77);
    EXPECT_EQ(again.m_BrickCount, 3);
    EXPECT_THAT(again.BricksInfo()[0], ElementsAre(2, 4));
}

TEST_F(GameDataManagerTest, SpeedStepsOnlyInModeOneAndSkipAStepAsTheHighestBrickJumps) {
    FakeBoard board;
    GameDataManager& d = Loaded();
    d.AttachPlayController(&board);
    d.m_DownSpeedDef = 2.4f;
    d.m_DownSpeed = 2.4f;

    // Outside mode 1 even the highest brick changes neither the speed nor the tips.
    d.m_GameMode = 0;
    d.SetDownSpeed(8192);
    EXPECT_FLOAT_EQ(d.m_DownSpeed, 2.4f);
    EXPECT_TRUE(board.levelUps.empty());

    d.m_GameMode = 1;
    // 1024 lies below the first step, so the base speed remains.
    d.SetDownSpeed(1024);
    EXPECT_FLOAT_EQ(d.m_DownSpeed, 2.4f);
    d.SetDownSpeed(4096);  // 1024 → 4096 skips the 2048 step
    EXPECT_FLOAT_EQ(d.m_DownSpeed, 1.5f * 2.4f);
    // Repeating a value must not add a tip; the list below has two entries for the three calls
    // from 4096 on.
    d.SetDownSpeed(4096);  // already there
    // Only one step up, from 1.5 to 1.8 times the base, so this tip is recorded as false.
    d.SetDownSpeed(8192);
    EXPECT_FLOAT_EQ(d.m_DownSpeed, 1.8f * 2.4f);
    EXPECT_THAT(board.levelUps, ElementsAre(true, false));

    // The skip is judged from the current speed, so putting that back to the base is enough to
    // start over.
    d.m_DownSpeed = 2.4f;
    board.levelUps.clear();
    d.SetDownSpeed(8192);  // from the base straight to the top step skips too
    EXPECT_THAT(board.levelUps, ElementsAre(true));
    d.DetachPlayController(&board);
}

TEST_F(GameDataManagerTest, FirstTimeFlagsAreStoredAtOnce) {
    GameDataManager& d = Loaded();
    d.GAOpen();
    d.GAFirstShoot();
    d.GAFirstTouch();
    // No save call comes before these reads: each flag method writes its own key.
    EXPECT_EQ(Store().GetInt("PROCESSOPEN"), 1);
    EXPECT_EQ(Store().GetInt("C_PROCESSFIRSTSHOOT"), 1);
    EXPECT_EQ(Store().GetInt("FIRSTTOUCH"), 1);
    EXPECT_EQ(Loaded().m_isFirstTouch, 1);
}

TEST_F(GameDataManagerTest, OwnedSkinsLoadAndSaveInTheOrderOfTheSkinRecords) {
    using zentrapix::SkinInfo;
    // The skin records are in place before Initialize, which needs them to tell the free skins and
    // to order the owned ones.
    zentrapix::ConfigeManager::Instance()->SetConfig(
        {SkinInfo(SkinType::NOTEBOOK, SkinType::DAY, 0, nullptr, nullptr, ""),
         SkinInfo(SkinType::NEON, SkinType::DAY, 50, nullptr, nullptr, ""),
         SkinInfo(SkinType::Wooden, SkinType::DAY, 80, nullptr, nullptr, "")});
    // Besides a skin name the list has an empty entry, 9 and x; none of those three may turn up in
    // the saved list.
    Store().SetString("UNLOCKSKIN", ":Wooden::9:x");
    GameDataManager& d = Data();
    d.Initialize();
    // Enough for NEON at 50; further down, 40 is not.
    d.m_Money = 60;
    EXPECT_TRUE(d.SkinMeetBuyCondition(SkinType::NEON));
    EXPECT_FALSE(d.SkinMeetBuyCondition(SkinType::Wooden)) << "owned already";
    EXPECT_FALSE(d.SkinMeetBuyCondition(SkinType::NOTEBOOK)) << "free skins are owned from the start";
    d.m_Money = 40;
    EXPECT_FALSE(d.SkinMeetBuyCondition(SkinType::NEON));

    d.SaveDataForGameOver(0, 2, false);
    // The name read in is written back as a number, and the free NOTEBOOK joins in front because
    // its record comes first. NEON is missing, since checking the price does not buy it.
    EXPECT_EQ(Store().GetString("UNLOCKSKIN"), ":4:7");
    EXPECT_EQ(Store().GetString("USESKIN"), "NOTEBOOK");
}

}  // namespace
