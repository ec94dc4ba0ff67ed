/*
 * Checks the layout groups, the layout element and the content size fitter by building small
 * trees, stepping a frame and comparing the resulting screen rectangles with sums done by hand.
 * The tests share one group node of known size and padding, to which each adds the layout it
 * needs, then its children. Sizes and positions are read after a step because layout runs as part
 * of the frame. Screen y grows upwards, so a vertical list starts at the inner top of 1430 and its
 * children's y values fall.
 */
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/WidgetFixture.h"

namespace {

using namespace engine;

// A 400 x 1000 group with x 340..740 and y 460..1460 on screen, padded 10 left, 20 right, 30 top and
// 40 bottom; so its inner area runs x 350..720 and y 500..1430.
class LayoutTest : public testing_support::WidgetTest {
  protected:
    LayoutTest() : group(Place(canvas, "Group", {540, 960}, {400, 1000})) {}

    // Turns force-expansion off in both directions, so a test sees spare room handed out only
    // where it asks for it. The padding order is left, right, top, bottom.
    template <class Group>
    Group& AddGroup() {
        auto& layout = group.AddComponent<Group>();
        layout.SetPadding({10, 20, 30, 40});
        layout.SetSpacing(5);
        layout.SetChildForceExpandWidth(false);
        layout.SetChildForceExpandHeight(false);
        return layout;
    }
    // The size given here counts while the group does not control that dimension. Tests that turn
    // control on pass 1, so that the expected size can only come from the layout.
    Node& Child(const std::string& name, Vec2 size) {
        Node& node = group.AddChild(name);
        node.SetSizeDelta(size);
        return node;
    }
    // A value of -1 leaves that property without a setting of its own, so the defaults describe an
    // element with a preferred size and neither a minimum nor a share of spare room.
    static LayoutElement& Element(Node& node, Vec2 preferred, Vec2 flexible = {-1, -1}, Vec2 min = {-1, -1}) {
        auto& element = node.AddComponent<LayoutElement>();
        element.SetPreferredWidth(preferred.x);
        element.SetPreferredHeight(preferred.y);
        element.SetFlexibleWidth(flexible.x);
        element.SetFlexibleHeight(flexible.y);
        element.SetMinWidth(min.x);
        element.SetMinHeight(min.y);
        return element;
    }
    // The rect holds the lower left corner and the size in screen units.
    static Rect OnScreen(const Node& node) { return RectTransformUtility::ScreenRect(node); }

    Node& group;
};

// A takes 1430 down to 1380, then 5 of spacing, B 1375 to 1295, then C 1290 to 1280. The hidden
// child and the one that ignores layout add neither height nor spacing.
TEST_F(LayoutTest, VerticalGroupStacksChildrenFromTheTop) {
    AddGroup<VerticalLayoutGroup>();
    Node& a = Child("A", {100, 50});
    Node& hidden = Child("Hidden", {100, 300});
    hidden.SetActive(false);
    Node& b = Child("B", {200, 80});
    Node& free = Child("Free", {50, 50});
    free.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    free.SetAnchoredPosition({-100, 0});
    Node& c = Child("C", {30, 10});
    Step();

    EXPECT_EQ(OnScreen(a), (Rect{350, 1380, 100, 50}));
    EXPECT_EQ(OnScreen(b), (Rect{350, 1295, 200, 80})) << "inactive children take no room";
    EXPECT_EQ(OnScreen(c), (Rect{350, 1280, 30, 10}));
    EXPECT_EQ(free.AnchoredPosition(), (Vec2{-100, 0})) << "left where it was";

    // A new child joins at the next layout, before it is drawn.
    Node& d = Child("D", {40, 40});
    Step();
    EXPECT_EQ(OnScreen(d), (Rect{350, 1235, 40, 40}));
    // The child kept its place between A and B while inactive, so B moves down by its 300 and one
    // more spacing: 1295 - 305 = 990.
    hidden.SetActive(true);
    Step();
    EXPECT_EQ(OnScreen(b), (Rect{350, 990, 200, 80}));
}

// The screen rects expected for the two children under one alignment.
struct AlignmentCase {
    const char* name;
    TextAnchor alignment;
    Rect first, second;
};
void PrintTo(const AlignmentCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutAlignmentTest : public LayoutTest, public ::testing::WithParamInterface<AlignmentCase> {};

// Down the group the two children move as one block of 100 + 5 + 95; across it each is aligned by
// its own width. For MiddleCenter, 730 spare units put the block's top at 1430 - 365 = 1065, so A
// starts at 965, and its x is 350 + (370 - 100) / 2 = 485.
TEST_P(LayoutAlignmentTest, ChildAlignmentPlacesTheBlockAndEachChildAcross) {
    AddGroup<VerticalLayoutGroup>().SetChildAlignment(GetParam().alignment);
    Node& a = Child("A", {100, 100});
    Node& b = Child("B", {200, 95});
    Step();
    EXPECT_EQ(OnScreen(a), GetParam().first);
    EXPECT_EQ(OnScreen(b), GetParam().second);
}

// The block is 200 high in an inner area 370 x 930.
INSTANTIATE_TEST_SUITE_P(
    Anchors, LayoutAlignmentTest,
    ::testing::Values(
        AlignmentCase{"UpperLeft", TextAnchor::UpperLeft, {350, 1330, 100, 100}, {350, 1230, 200, 95}},
        AlignmentCase{"MiddleCenter", TextAnchor::MiddleCenter, {485, 965, 100, 100}, {435, 865, 200, 95}},
        AlignmentCase{"LowerRight", TextAnchor::LowerRight, {620, 600, 100, 100}, {520, 500, 200, 95}}),
    [](const auto& info) { return std::string(info.param.name); });

// Preferred sizes are served first and the rest is divided by flexible weight: B gets 200 + 130 =
// 330 and C 100 + 390 = 490. A has no weight and stays at 100.
TEST_F(LayoutTest, ControlledChildrenGetPreferredSizesAndShareWhatIsLeft) {
    auto& layout = AddGroup<VerticalLayoutGroup>();
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(true);
    Node& a = Child("A", {1, 1});
    Element(a, {100, 100});
    Node& b = Child("B", {1, 1});
    Element(b, {100, 200}, {-1, 1});
    Node& c = Child("C", {1, 1});
    Element(c, {100, 100}, {-1, 3});
    Step();

    // Widths fill the inner width; 930 - 400 - 10 = 520 spare units go 1 : 3 to B and C.
    EXPECT_EQ(OnScreen(a), (Rect{350, 1330, 370, 100}));
    EXPECT_EQ(OnScreen(b), (Rect{350, 995, 370, 330}));
    EXPECT_EQ(OnScreen(c), (Rect{350, 500, 370, 490}));

    // Short of room, sizes shrink from preferred towards their minimum, in proportion.
    group.SetSizeDelta({400, 370});  // inner height 300 for 400 preferred and 200 minimum
    // Spacing leaves 290 of the inner 300. That is 90 above the total minimum of 200, out of a
    // range of 200, so each child gets its minimum plus 0.45 of its own range: 50 + 22.5 for A and
    // 100 + 45 for B. Flexible weights play no part here.
    a.GetComponent<LayoutElement>()->SetMinHeight(50);
    b.GetComponent<LayoutElement>()->SetMinHeight(100);
    c.GetComponent<LayoutElement>()->SetMinHeight(50);
    Step();
    EXPECT_FLOAT_EQ(OnScreen(a).height, 72.5f);
    EXPECT_FLOAT_EQ(OnScreen(b).height, 145);
    EXPECT_FLOAT_EQ(OnScreen(c).height, 72.5f);
}

// Each cell grows by 82.5 but the children keep their widths at the left of their cells, so B
// starts at 350 + 132.5 + 5 = 487.5.
TEST_F(LayoutTest, ForceExpandSpreadsChildrenItDoesNotSize) {
    auto& layout = AddGroup<HorizontalLayoutGroup>();
    layout.SetChildForceExpandWidth(true);
    Node& a = Child("A", {50, 100});
    Node& b = Child("B", {150, 100});
    Step();
    // 370 - 200 - 5 = 165 spare units split evenly: two cells of 132.5 and 232.5, sizes kept.
    EXPECT_EQ(OnScreen(a), (Rect{350, 1330, 50, 100}));
    EXPECT_EQ(OnScreen(b), (Rect{487.5f, 1330, 150, 100}));
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithTheList) {
    auto& layout = AddGroup<VerticalLayoutGroup>();
    // With height control on, the group counts each row's preferred 100 instead of its own height
    // of 1.
    layout.SetChildControlHeight(true);
    auto& fitter = group.AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    group.SetPivot({0.5f, 1});  // grows downwards from its top edge at y 1460
    // The anchored position places the pivot, which is now the top edge; with the centred pivot
    // the top would move as the list grows.
    group.SetAnchoredPosition({540, 1460});
    for (int i = 0; i < 3; ++i)
        Element(Child("Row" + std::to_string(i), {300, 1}), {-1, 100});
    Step();
    EXPECT_FLOAT_EQ(group.LocalRect().height, 30 + 3 * 100 + 2 * 5 + 40);
    // Two rows and two gaps lie above this one: 1430 - 210 = 1220 is its top and 1120 its bottom.
    // Its width stays 300 because the group does not control widths.
    EXPECT_EQ(OnScreen(*group.Find("Row2")), (Rect{350, 1120, 300, 100}));

    Element(Child("Row3", {300, 1}), {-1, 100});
    Step();
    // One more row adds 100 and a spacing of 5 to the earlier 380. The top edge stays at 1460, so
    // the bottom drops to 975.
    EXPECT_FLOAT_EQ(group.LocalRect().height, 485);
    EXPECT_EQ(OnScreen(group), (Rect{340, 975, 400, 485}));

    fitter.SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    Step();
    // What remains is the padding of 30 + 40 and the three gaps between four rows.
    EXPECT_FLOAT_EQ(group.LocalRect().height, 70 + 3 * 5) << "rows have no minimum";
}

// Heights are worked out from the cells up to the lines and then the list, while widths are handed
// down from the list to the cells.
TEST_F(LayoutTest, NestedGroupsSizeFromTheInsideOut) {
    auto& list = AddGroup<VerticalLayoutGroup>();
    list.SetChildControlHeight(true);
    list.SetChildControlWidth(true);
    list.SetChildForceExpandWidth(true);
    std::vector<Node*> cells;
    for (int row = 0; row < 2; ++row) {
        Node& line = Child("Line" + std::to_string(row), {1, 1});
        auto& cellsLayout = line.AddComponent<HorizontalLayoutGroup>();
        cellsLayout.SetChildControlWidth(true);
        cellsLayout.SetChildControlHeight(true);
        cellsLayout.SetChildForceExpandWidth(true);
        // Lets a cell keep its preferred height in a taller line: the first cell stays 40 high in
        // a line of 50 and sits at its top, at y 1390.
        cellsLayout.SetChildForceExpandHeight(false);
        for (int i = 0; i < 2; ++i) {
            Node& cell = line.AddChild("Cell" + std::to_string(i));
            // The preferred heights are 40 and 50 in the first line, 70 and 80 in the second, so
            // the lines become 50 and 80 high.
            Element(cell, {50, 40.f + 30 * row + 10 * i});
            // Cells are stored line by line, so index 3 is the second cell of the second line.
            cells.push_back(&cell);
        }
    }
    Step();
    // Each line is as tall as its tallest cell; the cells share the line's width.
    EXPECT_EQ(OnScreen(*group.Find("Line0")), (Rect{350, 1380, 370, 50}));
    EXPECT_EQ(OnScreen(*group.Find("Line1")), (Rect{350, 1295, 370, 80}));
    EXPECT_EQ(OnScreen(*cells[0]), (Rect{350, 1390, 185, 40}));
    EXPECT_EQ(OnScreen(*cells[3]), (Rect{535, 1295, 185, 80}));
}

// No layout group is involved: the fitter reads the preferred size from the text on the same node
// and replaces the initial 10 x 10.
TEST_F(LayoutTest, TextsAskForTheirPreferredSize) {
    Node& label = Place(canvas, "Label", {540, 300}, {10, 10});
    auto& text = label.AddComponent<Text>();
    text.SetFontSize(40);
    text.SetText("领取奖励");
    // Keeps the text on one line, so doubling it doubles the width instead of adding lines.
    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    auto& fitter = label.AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Step();
    const float fourCharacters = label.LocalRect().width;
    EXPECT_GT(fourCharacters, 120);
    EXPECT_FLOAT_EQ(fourCharacters, text.PreferredWidth());
    EXPECT_FLOAT_EQ(label.LocalRect().height, text.PreferredHeight());

    // Changing the text alone has to bring a new layout in the next frame; nothing here touches
    // the fitter or the node's size.
    text.SetText("领取奖励领取奖励");
    Step();
    EXPECT_NEAR(label.LocalRect().width, 2 * fourCharacters, 2) << "follows its text";
}

}  // namespace
