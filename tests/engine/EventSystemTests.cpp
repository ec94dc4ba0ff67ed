/*
 * Checks which node receives pointer, wheel, drag, selection and text events. Each test builds
 * nodes whose handlers append lines to one shared journal, injects input, steps the engine so that
 * the event system processes it, then compares the whole journal. That comparison catches missing,
 * extra and misordered events alike. Queries such as ObjectUnderPoint and HandlerUnderPoint are
 * checked beside the real delivery, because the node that is hit and the node that handles the
 * event can differ.
 */
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/WidgetFixture.h"

namespace {

using namespace engine;
using testing_support::PointerRecorder;
using Journal = std::vector<std::string>;

// Taking the journal also empties it, so each expectation covers just the events since the
// previous Take. A test that skips a Take would see the old events in its next one.
class EventSystemTest : public testing_support::WidgetTest {
  protected:
    // Makes a box that can be hit and also records its events. The centre is measured from the
    // parent's lower left corner, so nested targets need their parent's corner added to find the
    // screen point.
    Node& Target(Node& parent, const std::string& name, Vec2 center, Vec2 size) {
        Node& node = Box(parent, name, center, size);
        node.AddComponent<PointerRecorder>(journal);
        return node;
    }
    // The journal since the last call.
    Journal Take() { return std::exchange(journal, {}); }
};

// --- raycast order -------------------------------------------------------------------------------

struct OrderCase {
    const char* name;
    Vec2 point;
    const char* expected;  // the node that takes the click, "" for none
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class RaycastOrderTest : public EventSystemTest, public ::testing::WithParamInterface<OrderCase> {
  protected:
    // A camera canvas filling the screen below two overlays; the later overlay (higher sorting
    // order, made first) and, inside one canvas, later siblings lie on top.
    RaycastOrderTest() {
        Node& top = MakeCanvas("TopOverlay", 5);
        // TopFirst spans x 200 to 400 and TopSecond x 300 to 500, both y 200 to 400, so they
        // overlap between x 300 and 400. The Overlay box spans x 150 to 550 and y 100 to 500 and
        // sticks out on all sides. The points below are picked from these regions.
        Target(top, "TopFirst", {300, 300}, {200, 200});
        Target(top, "TopSecond", {400, 300}, {200, 200});

        Target(canvas, "Overlay", {350, 300}, {400, 400});

        Node& cameraNode = ActiveScene().CreateNode("Camera");
        auto& camera = cameraNode.AddComponent<Camera>();
        Node& world = MakeCanvas("World", 100);  // any order: camera canvases are always below
        auto& worldCanvas = *world.GetComponent<Canvas>();
        worldCanvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
        worldCanvas.SetWorldCamera(&camera);
        Node& backdrop = Target(world, "Backdrop", {540, 960}, {1080, 1920});
        backdrop.SetLayer(Layer::ForwardUI);
        Step();
    }
};

TEST_P(RaycastOrderTest, ClickGoesToTheTopMostTarget) {
    const OrderCase& c = GetParam();
    Node* expected = c.expected[0] ? ActiveScene().Root().FindInDescendants(c.expected) : nullptr;
    // The query and a real tap must agree: first the handler is looked up, then the events are
    // delivered.
    EXPECT_EQ(Events().HandlerUnderPoint<IPointerClickHandler>(c.point), expected);
    Tap(c.point);
    if (expected)
        EXPECT_EQ(Take(), (Journal{std::string(c.expected) + ".Down", std::string(c.expected) + ".Up",
                                   std::string(c.expected) + ".Click"}));
    else
        EXPECT_EQ(Take(), Journal{});
}

// For example, (480, 220) lies in TopSecond and Overlay but outside TopFirst, so it compares the
// two canvases alone, while (350, 480) is above both top boxes and reaches Overlay.
INSTANTIATE_TEST_SUITE_P(Points, RaycastOrderTest,
                         ::testing::Values(OrderCase{"LaterSiblingAboveEarlier", {350, 300}, "TopSecond"},
                                           OrderCase{"EarlierSiblingWhereAlone", {210, 300}, "TopFirst"},
                                           OrderCase{"HigherSortingOrderAboveLower", {480, 220}, "TopSecond"},
                                           OrderCase{"LowerOverlayWhereUncovered", {350, 480}, "Overlay"},
                                           OrderCase{
                                               "CameraCanvasBelowEveryOverlay", {900, 1500}, "Backdrop"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, CameraCanvasReceivesOnlyInsideItsViewportAndLayer) {
    auto& camera = ActiveScene().CreateNode("Camera").AddComponent<Camera>();
    camera.SetViewportRect({0, 0.5f, 1, 0.5f});  // the upper half of the screen
    camera.SetCullingMask(Layer::Mask(Layer::ForwardUI));
    Node& world = MakeCanvas("World");
    world.GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
    world.GetComponent<Canvas>()->SetWorldCamera(&camera);
    world.SetLayer(Layer::ForwardUI);
    // The canvas covers the viewport: its lower left corner is the screen's middle left.
    Node& shown = Target(world, "Shown", {100, 100}, {200, 200});
    shown.SetLayer(Layer::ForwardUI);
    Node& hidden = Target(world, "Hidden", {700, 100}, {200, 200});
    hidden.SetLayer(Layer::OutUI);
    Step();

    // Shown's centre at (100, 100) in the canvas is at y 960 + 100 = 1060 on the screen, because
    // the viewport starts halfway up.
    EXPECT_EQ(Events().ObjectUnderPoint({100, 1060}), &shown);
    EXPECT_EQ(Events().ObjectUnderPoint({700, 1060}), nullptr) << "culled layers are not hit";
    // This point would hit Shown if the viewport's offset were left out of the conversion.
    EXPECT_EQ(Events().ObjectUnderPoint({100, 100}), nullptr) << "outside the viewport";
    Tap({100, 1060});
    EXPECT_EQ(Take(), (Journal{"Shown.Down", "Shown.Up", "Shown.Click"}));
}

// --- groups --------------------------------------------------------------------------------------

TEST_F(EventSystemTest, GroupsThatDoNotBlockLetPressesThroughAndUninteractableOnesSwallowThem) {
    Target(canvas, "Below", {500, 500}, {400, 400});
    Node& panel = Place(canvas, "Panel", {500, 500}, {400, 400});
    // The panel's lower left corner is at (300, 300), so a centre of (200, 200) puts Above at
    // (500, 500), exactly over Below.
    Target(panel, "Above", {200, 200}, {400, 400});
    auto& group = panel.AddComponent<CanvasGroup>();
    Step();

    Tap({500, 500});
    EXPECT_EQ(Take(), (Journal{"Above.Down", "Above.Up", "Above.Click"}));

    group.SetBlocksRaycasts(false);
    EXPECT_EQ(Events().ObjectUnderPoint({500, 500})->Name(), "Below");
    Tap({500, 500});
    EXPECT_EQ(Take(), (Journal{"Below.Down", "Below.Up", "Below.Click"}));

    group.SetBlocksRaycasts(true);
    // Blocking and interactable are separate switches: with blocking on, the group's nodes still
    // stop the ray, but no handler in it is offered the event, and the search does not go on to
    // Below.
    group.SetInteractable(false);
    EXPECT_EQ(Events().ObjectUnderPoint({500, 500})->Name(), "Above") << "still hit";
    EXPECT_EQ(Events().HandlerUnderPoint<IPointerClickHandler>({500, 500}), nullptr);
    Tap({500, 500});
    EXPECT_EQ(Take(), Journal{}) << "nothing gets it, not even what lies below";

    // A group that ignores its parents starts afresh.
    Node& inner = Place(panel, "Inner", {200, 200}, {400, 400});
    // The panel's group is still uninteractable here. Without the ignore flag Inner would inherit
    // that, and Free would get nothing.
    inner.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    Target(inner, "Free", {200, 200}, {100, 100});
    Step();
    Tap({500, 500});
    EXPECT_EQ(Take(), (Journal{"Free.Down", "Free.Up", "Free.Click"}));
}

TEST_F(EventSystemTest, InactiveNodesDisabledHandlersAndNonTargetsDoNotReceive) {
    Node& parent = Target(canvas, "Parent", {500, 500}, {400, 400});
    Node& child = Target(parent, "Child", {200, 200}, {100, 100});
    Step();

    // Disabling the recorder leaves the child's image in place, so the child is still what the
    // pointer hits.
    child.GetComponent<PointerRecorder>()->SetEnabled(false);
    Tap({500, 500});
    EXPECT_EQ(Take(), (Journal{"Parent.Down", "Parent.Up", "Parent.Click"})) << "bubbles past it";

    child.GetComponent<PointerRecorder>()->SetEnabled(true);
    // The journal is the same as before but the route differs: now the ray passes through the
    // child and hits the parent's own image.
    child.GetComponent<Image>()->SetRaycastTarget(false);
    Tap({500, 500});
    EXPECT_EQ(Take(), (Journal{"Parent.Down", "Parent.Up", "Parent.Click"}));

    // With the parent inactive, nothing is left to hit at this point, and the child cannot receive
    // on its own either.
    parent.SetActive(false);
    Tap({500, 500});
    EXPECT_EQ(Take(), Journal{});
}

// --- routing ----------------------------------------------------------------------------------------

TEST_F(EventSystemTest, EventsBubbleToTheNearestAncestorThatHandlesThem) {
    // Only the button handles events; its label and icon are what the pointer hits.
    Node& button = Target(canvas, "Button", {500, 500}, {300, 100});
    Node& label = Box(button, "Label", {150, 50}, {200, 60});
    // The button's corner is (350, 450), the label's (400, 470), so the icon's centre is at (420,
    // 500). A tap there has to climb two levels to reach the button.
    Box(label, "Icon", {20, 30}, {30, 30});
    Step();

    EXPECT_EQ(Events().ObjectUnderPoint({420, 500})->Name(), "Icon");
    EXPECT_EQ(Events().HandlerUnderPoint<IPointerClickHandler>({420, 500}), &button);
    Tap({420, 500});
    EXPECT_EQ(Take(), (Journal{"Button.Down", "Button.Up", "Button.Click"}));
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOnTheSameHandler) {
    Target(canvas, "A", {200, 200}, {100, 100});
    Target(canvas, "B", {800, 200}, {100, 100});
    // The move from A to B is 600 long. With a lower threshold it would begin a drag, since the
    // recorder handles drags too, and the journal would no longer show the click rule alone.
    Events().SetDragThreshold(10000);  // no drag here, only where the release lands
    Step();

    Inject().Press({200, 200});
    Inject().Move({800, 200});
    Inject().Release({800, 200});
    Step();
    EXPECT_EQ(Take(), (Journal{"A.Down", "A.Up"})) << "the press's owner hears the release";

    // Leaving and coming back still clicks.
    Inject().Press({200, 200});
    // The steps between the moves give the event system a frame with the pointer held away from A,
    // so the press has to survive being off its handler.
    Step();
    Inject().Move({800, 200});
    Step();
    // Not the point of the press, but still inside A, which reaches from 150 to 250 on both axes:
    // the click depends on the handler, not on the exact position.
    Inject().Move({210, 205});
    Inject().Release({210, 205});
    Step();
    EXPECT_EQ(Take(), (Journal{"A.Down", "A.Up", "A.Click"}));
}

TEST_F(EventSystemTest, DragsBeginPastTheThresholdAndCancelThePressOfAnotherNode) {
    Node& list = Target(canvas, "List", {500, 500}, {600, 600});
    // The row handles presses only: a drag on it belongs to the list.
    Node& row = Box(list, "Row", {300, 300}, {600, 100});
    // It writes to the same journal as the list's recorder, so the order of events between the two
    // nodes can be checked, not just the order within each.
    struct PressOnly : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
        explicit PressOnly(Journal& j) : journal(j) {}
        void OnPointerDown(const PointerEventData&) override { journal.push_back("Row.Down"); }
        void OnPointerUp(const PointerEventData&) override { journal.push_back("Row.Up"); }
        void OnPointerClick(const PointerEventData&) override { journal.push_back("Row.Click"); }
        Journal& journal;
    };
    row.AddComponent<PressOnly>(journal);
    Step();

    // Within the threshold: a click, no drag.
    DragAndRelease({500, 500}, {505, 505}, 2);
    // The move of (5, 5) is about 7 long and stays under the drag threshold.
    EXPECT_EQ(Take(), (Journal{"Row.Down", "Row.Up", "Row.Click"}));

    DragAndRelease({500, 500}, {500, 700}, 4);
    // The order matters: the list begins its drag, then the row is released, and only then does
    // the first Drag arrive. Row.Up without Row.Click lets a pressed row drop its pressed look
    // without acting on it.
    EXPECT_EQ(Take(), (Journal{"Row.Down", "List.BeginDrag", "Row.Up", "List.Drag", "List.Drag", "List.Drag",
                               "List.Drag", "List.EndDrag"}))
        << "the drag took over: the row is released and does not click";
    EXPECT_FALSE(Events().IsDragging());
}

TEST_F(EventSystemTest, OnePointerAtATime) {
    Target(canvas, "A", {200, 200}, {100, 100});
    Target(canvas, "B", {800, 200}, {100, 100});
    Step();

    Inject().Press({200, 200});
    // The second press is ignored for as long as the first is held, so B records nothing although
    // the press was right on it.
    Inject().Press({800, 200});  // a second finger
    Step();
    Inject().Release({200, 200});
    Inject().Release({800, 200});  // its release has no press to end
    Step();
    EXPECT_EQ(Take(), (Journal{"A.Down", "A.Up", "A.Click"}));
}

TEST_F(EventSystemTest, WheelGoesToTheScrollHandlerUnderThePointer) {
    Node& view = Target(canvas, "View", {500, 500}, {400, 400});
    // The item has no scroll handler, so a wheel turn over it climbs to View.
    Box(view, "Item", {200, 200}, {100, 100});
    Target(canvas, "Other", {900, 900}, {100, 100});
    Step();

    // All three turns are handled in one frame, each routed by its own position. The journal line
    // carries the amount, so the sign is checked as well.
    Inject().Wheel({500, 500}, -2);
    Inject().Wheel({900, 900}, 1);
    Inject().Wheel({50, 1800}, 1);  // over nothing
    Step();
    EXPECT_EQ(Take(), (Journal{"View.Scroll-2", "Other.Scroll1"}));
}

TEST_F(EventSystemTest, PressesSelectAndKeysGoToTheSelection) {
    // Records selection and keyboard events in the shared journal. Selection lines carry the
    // node's name; key, text and composition lines do not, so their place between Select and
    // Deselect shows who received them.
    struct Field : Component, ISelectHandler, IDeselectHandler, ITextInputHandler {
        explicit Field(Journal& j) : journal(j) {}
        void OnSelect() override { journal.push_back(GetNode().Name() + ".Select"); }
        void OnDeselect() override { journal.push_back(GetNode().Name() + ".Deselect"); }
        void OnKeyDown(Key key) override { journal.push_back("Key" + std::to_string(static_cast<int>(key))); }
        void OnTextInput(std::string_view text) override { journal.push_back("Text:" + std::string(text)); }
        void OnComposition(std::string_view text) override { journal.push_back("Ime:" + std::string(text)); }
        Journal& journal;
    };
    Box(canvas, "First", {200, 200}, {100, 100}).AddComponent<Field>(journal);
    Box(canvas, "Second", {800, 200}, {100, 100}).AddComponent<Field>(journal);
    Step();

    // Keys typed before the press that selects go nowhere; the rest follow in order.
    Inject().Type("x");
    Inject().Press({200, 200});
    Inject().Release({200, 200});
    Inject().Type("a");
    // Composition text is what an input method shows before the user commits it. It arrives
    // through OnComposition, apart from typed text.
    Eng().GetInput().Queue(InputEvent::TextEvent(InputEvent::Type::Composition, "ni"));
    Inject().KeyDown(Key::Backspace);
    Inject().Press({800, 200});
    // Typed while the press is still held: selection moves on the press, not on the release, so
    // "b" already belongs to Second.
    Inject().Type("b");
    Inject().Release({800, 200});
    Inject().Press({500, 1500});  // nothing there: deselects
    Inject().Release({500, 1500});
    Inject().Type("c");
    // One step handles the whole queue, so the selection must change between events of the same
    // frame. Applying it at the end of the frame would send the text to the wrong field.
    Step();
    // The old field is deselected before the new one is selected. Neither "x" nor "c" appears,
    // since nothing was selected when they were typed.
    EXPECT_EQ(Take(),
              (Journal{"First.Select", "Text:a", "Ime:ni", "Key" + std::to_string(int(Key::Backspace)),
                       "First.Deselect", "Second.Select", "Text:b", "Second.Deselect"}));
    EXPECT_EQ(Events().Selected(), nullptr);
}

TEST_F(EventSystemTest, OneEventSystemPerEngine) {
    EventSystem& first = EventSystem::Ensure();
    EXPECT_EQ(&EventSystem::Ensure(), &first);
    // Living in the persistent scene keeps the event system apart from the active scene and its
    // nodes.
    EXPECT_EQ(first.GetNode().GetScene(), &Eng().Scenes().PersistentScene());

    // A stray second one stays idle rather than doubling every event.
    ActiveScene().CreateNode("Extra").AddComponent<EventSystem>();
    EXPECT_TRUE(LoggedContaining("stays idle"));
    Target(canvas, "A", {200, 200}, {100, 100});
    Step();
    Tap({200, 200});
    // If both systems handled input, each of these lines would appear twice.
    EXPECT_EQ(Take(), (Journal{"A.Down", "A.Up", "A.Click"}));
}

}  // namespace
