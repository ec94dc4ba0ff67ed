/*
 * Pages through the guide of a first launch by tapping its buttons and compares what is on screen
 * after each move. OpenGuide() brings the guide up, Seen() gathers the visible state into one
 * Paging value, and the tests compare that with the value they expect. One test walks three pages
 * and goes on into the game, the other cuts the guide down to a single page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HomeScreensFixture.h"
#include "app/LaunchGuideContext.h"
#include "app/LaunchGuideView.h"

namespace {

using namespace zentrapix;
using home_test::HomeScreensTest;

// What a player sees of the paging: the page shown, the buttons shown, the arrows that work.
struct Paging {
    int page;
    bool next, skip, start, left, right;
    // Compares all six members, so one wrong button or arrow fails the whole expectation.
    bool operator==(const Paging&) const = default;
};

class LaunchGuideViewTest : public HomeScreensTest {
  protected:
    const UIType& Guide() { return UIType::LaunchGuideView(); }
    LaunchGuideView& View() { return ViewOf<LaunchGuideView>(Guide()); }
    // Runs a first launch, which ends on the guide.
    void OpenGuide() {
        ASSERT_TRUE(RunLaunch());
        ASSERT_EQ(TopView(), "LaunchGuideView");
    }

    Paging Seen() {
        // The page starts as -1 and stays so when no page is active. Neither -1 nor -2 is ever
        // expected, so both no page and several pages fail the comparison.
        Paging seen{-1,
                    IsShown(Field(Guide(), "nextBtn")),
                    IsShown(Field(Guide(), "passBtn")),
                    IsShown(Field(Guide(), "startBtn")),
                    IsClickable(Field(Guide(), "left")),
                    IsClickable(Field(Guide(), "right"))};
        for (size_t i = 0; i < View().pages.size(); ++i)
            if (View().pages[i]->ActiveSelf())
                seen.page = seen.page == -1 ? static_cast<int>(i) : -2;  // -2: more than one
        return seen;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Paging.
// The first of three pages prints as "page 0 next skip >".
void PrintTo(const Paging& p, std::ostream* os) {
    *os << "page " << p.page << (p.next ? " next" : "") << (p.skip ? " skip" : "")
        << (p.start ? " start" : "") << (p.left ? " <" : "") << (p.right ? " >" : "");
}

TEST_F(LaunchGuideViewTest, ThreePagesOfferNextAndSkipUntilTheLastWhichOffersStart) {
    OpenGuide();
    ASSERT_EQ(View().pages.size(), 3u);
    const Paging first{0, true, true, false, false, true};
    const Paging middle{1, true, true, false, true, true};
    const Paging last{2, false, false, true, true, false};
    EXPECT_EQ(Seen(), first);

    ASSERT_TRUE(TapField(Guide(), "nextBtn"));
    EXPECT_EQ(Seen(), middle);
    ASSERT_TRUE(TapField(Guide(), "right"));
    EXPECT_EQ(Seen(), last);
    // The tap may be refused, so its result is ignored and only the unchanged page counts.
    TapField(Guide(), "right");
    EXPECT_EQ(Seen(), last) << "the right arrow is disabled on the last page";
    ASSERT_TRUE(TapField(Guide(), "left"));
    EXPECT_EQ(Seen(), middle);
    ASSERT_TRUE(TapField(Guide(), "left"));
    EXPECT_EQ(Seen(), first);
    TapField(Guide(), "left");
    EXPECT_EQ(Seen(), first) << "the left arrow is disabled on the first page";

    // Back on the first page, two taps on next reach the last one, which shows that next gets
    // there as well as the right arrow.
    ASSERT_TRUE(TapField(Guide(), "nextBtn"));
    ASSERT_TRUE(TapField(Guide(), "nextBtn"));
    ASSERT_TRUE(TapField(Guide(), "startBtn"));
    ASSERT_TRUE(StepUntilTop("GameView"));
    EXPECT_EQ(Analytics().Named("GameStart").size(), 1u);
    EXPECT_EQ(Analytics().Named("GameStart")[0].params, (AnalyticsParams{{"source", "Launch"}}));
}

TEST_F(LaunchGuideViewTest, AGuideOfOnePageOffersOnlyStart) {
    OpenGuide();
    // Cut before the second entry, so that the paging is worked out for a page that is first and
    // last at once.
    View().pages.resize(1);
    Contexts().Push(std::make_shared<LaunchGuideContext>(), true);  // enters the guide again
    Step();
    EXPECT_EQ(Seen(), (Paging{0, false, false, true, false, false}));
}

}  // namespace
