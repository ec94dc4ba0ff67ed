/*
 * Tests a strip that announces withdrawal lines on a timer: how an amount is rounded and kept in
 * bounds, how a line is worded, and when the ticker starts, pauses, closes and reuses a line. The
 * fixture opens the gates, builds the strip from its template under a fresh canvas and seeds it.
 * Tests move time forward with Step and write the strip's timer directly where waiting would take
 * too long. Play states reach the strip over the static message bus, so its listener has to
 * disappear together with it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "DialogFixture.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "ui/NoticeTip.h"

namespace {

using namespace zentrapix;
using dialog_test::DialogTest;

TEST(NoticeTipAmount, TwoDecimalsHalfAwayFromZeroWithoutTrailingZerosWithinTheBounds) {
    struct Case {
        double yuan, min, max;
        const char* text;
    };
    // 0.125 is exact in binary, so "0.13" really shows halves going away from zero; rounding to
    // even would give 0.12. 149.996 would round to 150.00, above its maximum, so it becomes
    // 149.99. 100.001 would round to 100.00, below its minimum, so it becomes 100.01. The last row
    // passes the bounds in reverse order, and 150 still comes out unchanged.
    const Case cases[] = {
        {120, 100, 150, "120"},
        {123.4, 100, 150, "123.4"},
        {123.456, 100, 150, "123.46"},
        {0.125, 0, 1, "0.13"},
        {100.10, 100, 150, "100.1"},
        {149.996, 100, 149.996, "149.99"},
        {100.001, 100.001, 150, "100.01"},
        {150, 150, 100, "150"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoticeTip::FormatAmount(c.yuan, c.min, c.max), c.text)
            << c.yuan << " in " << c.min << ".." << c.max;
}

// The strip in a canvas of its own, with every gate open unless a test closes one.
class NoticeTipTest : public DialogTest {
  protected:
    // Sets three of the four gates that the tests close. The fourth, the network, is left as the
    // device has it at the start.
    NoticeTipTest() {
        Remote().activeNotice = true;
        Blocks().working = true;
        Services().gameData->SetHasFinishTutorial(true);
    }

    NoticeTip& Make() {
        engine::Node& canvas = ActiveScene().CreateNode("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::Node* strip = engine::Template::InstantiateFrom("View/TipNotice", canvas);
        // ASSERT_NE can't be used here, because it returns without a value and this function
        // returns a reference.
        EXPECT_NE(strip, nullptr);
        NoticeTip& notice = *strip->GetComponent<NoticeTip>();
        // A fixed seed lets a failure in the random lines be repeated.
        notice.Seed(7);
        return notice;
    }
    // The cast is unchecked, here and in Blocks: both rely on DialogTest having installed objects
    // of exactly these types.
    standins::NumberConfig& Remote() {
        return static_cast<standins::NumberConfig&>(*Services().numberConfig);
    }
    standins::BlockManager& Blocks() {
        return static_cast<standins::BlockManager&>(*Services().blockManager);
    }
    // Gives an empty string both when no line is up and when the line has no text component, so
    // tests can compare texts without null checks.
    static std::string LineText(const NoticeTip& notice) {
        return notice.curTxt && notice.curTxt->text ? notice.curTxt->text->GetText() : "";
    }
};

TEST_F(NoticeTipTest, LinesAnnounceASixDigitUserAndAnAmountInTheConfiguredRange) {
    Remote().redPackMinValue = 100;
    Remote().redPackMaxValue = 150;
    NoticeTip& notice = Make();
    // Group 1 captures the amount, with at most two decimals. The dot is escaped once for the
    // regex and once more for the C++ string.
    const std::regex line("用户[0-9]{6}提现([0-9]+(\\.[0-9]{1,2})?)元成功。");
    for (int i = 0; i < 200; ++i) {
        // The match keeps iterators into this string, so it has to be a named variable that lives
        // as long as the match is read.
        const std::string text = notice.MakeLine();
        std::smatch match;
        ASSERT_TRUE(std::regex_match(text, match, line)) << text;
        const std::string amount = match[1];
        EXPECT_NE(amount.back(), '0') << text << ": no trailing zeros";
        const double yuan = std::stod(amount);
        EXPECT_GE(yuan, 100);
        EXPECT_LE(yuan, 150);
    }
}

TEST_F(NoticeTipTest, TheFirstLineShowsAsSoonAsTheTickerIsEnabled) {
    NoticeTip& notice = Make();
    Step();
    ASSERT_TRUE(notice.curTxt);
    EXPECT_TRUE(notice.root->ActiveSelf());
    EXPECT_NE(LineText(notice).find("提现"), std::string::npos);
    // A frame may already have been taken off the freshly drawn interval, so the lower bound gives
    // way by one frame at 60 per second.
    EXPECT_GE(notice._time, NoticeTip::kMinInterval - 1.f / 60);
    EXPECT_LE(notice._time, NoticeTip::kMaxInterval);

    // The next line takes the place of the first within the interval.
    const std::string first = LineText(notice);
    // Stepping past the longest interval makes the next line due whatever interval was drawn.
    Step(FramesFor(NoticeTip::kMaxInterval) + 1);
    EXPECT_NE(LineText(notice), first);
}

TEST_F(NoticeTipTest, EachGateKeepsTheStripClosed) {
    struct Gate {
        const char* name;
        std::function<void()> close;
    };
    const Gate gates[] = {
        {"notice setting", [this] { Remote().activeNotice = false; }},
        {"tutorial", [this] { Services().gameData->SetHasFinishTutorial(false); }},
        {"cash feature", [this] { Blocks().working = false; }},
        {"network", [this] { Eng().GetDevice().SetReachability(engine::NetworkReachability::NotReachable); }},
    };
    // All turns share one fixture. Each closes a single gate, checks, opens all four again and
    // destroys its strip, so the next turn starts with nothing closed but its own gate.
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.name);
        gate.close();
        NoticeTip& notice = Make();
        Step(120);
        EXPECT_FALSE(notice.Active());
        EXPECT_FALSE(notice.curTxt);
        EXPECT_FALSE(notice.root->ActiveSelf());

        // Opening the gate again starts the ticker at once.
        Remote().activeNotice = true;
        Services().gameData->SetHasFinishTutorial(true);
        Blocks().working = true;
        Eng().GetDevice().SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Step();
        EXPECT_TRUE(notice.curTxt);
        EXPECT_TRUE(notice.root->ActiveSelf());
        engine::Destroy(notice.GetNode());
        Step();
    }
}

TEST_F(NoticeTipTest, AGamePauseKeepsTheLineOnScreenButStopsNewOnes) {
    NoticeTip& notice = Make();
    Step();
    const std::string shown = LineText(notice);
    Message::Send(MsgType::GAME_PLAY_STATE, MsgSubType::GAME_PAUSE);
    // A listener's exception would come out of this Send, so the strip has to look at the
    // payload's type without throwing.
    Message::Send(MsgType::GAME_PLAY_STATE, std::string("not a play state"));  // ignored
    // Longer than the interval and the line's own time together, with a second to spare, so
    // without the pause the line would have been replaced or closed.
    Step(FramesFor(NoticeTip::kMaxInterval + NoticeTip::kLineSeconds + 1));
    EXPECT_EQ(LineText(notice), shown);
    EXPECT_TRUE(notice.root->ActiveSelf());

    Message::Send(MsgType::GAME_PLAY_STATE, MsgSubType::GAME_RESUME);
    Step(FramesFor(NoticeTip::kMaxInterval) + 1);
    EXPECT_NE(LineText(notice), shown);
}

TEST_F(NoticeTipTest, ALineThatNothingReplacesClosesTheStripAndIsReused) {
    NoticeTip& notice = Make();
    Step();
    // Kept just to compare identity later; it is not dereferenced.
    LoopText* first = notice.curTxt.Get();
    ASSERT_NE(first, nullptr);
    notice._time = 100;  // no next line for a while
    // Stops two frames short of the expected end and then goes four further, so the closing moment
    // is pinned down without depending on how frame times add up.
    Step(FramesFor(LoopText::kShowTime + NoticeTip::kLineSeconds) - 2);
    EXPECT_TRUE(notice.root->ActiveSelf()) << "three seconds once the line is in";
    Step(4);
    EXPECT_FALSE(notice.root->ActiveSelf());
    EXPECT_FALSE(notice.curTxt);
    ASSERT_EQ(notice.cacheQueue.size(), 1u);

    // A timer at zero makes a line due on the next step. The cache holds one entry, so getting the
    // same pointer back shows that it was taken from there.
    notice._time = 0;
    Step();
    EXPECT_TRUE(notice.root->ActiveSelf());
    EXPECT_EQ(notice.curTxt.Get(), first) << "the cached line comes back";
}

TEST_F(NoticeTipTest, TheListenerGoesWithTheStrip) {
    // Counted relative to what is already registered, as other objects of the fixture may listen
    // to the same key.
    const size_t before = Message::ListenerCount(MsgType::GAME_PLAY_STATE);
    NoticeTip& notice = Make();
    Step();
    EXPECT_EQ(Message::ListenerCount(MsgType::GAME_PLAY_STATE), before + 1);
    engine::Destroy(notice.GetNode());
    Step();
    EXPECT_EQ(Message::ListenerCount(MsgType::GAME_PLAY_STATE), before);
}

}  // namespace
