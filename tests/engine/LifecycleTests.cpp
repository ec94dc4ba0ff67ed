/*
 * Pins down the order in which the engine calls a component's lifecycle methods, and how nodes are
 * found, ordered and placed. Recorder components append their calls to a journal; a test changes
 * the scene or advances a frame with Step, then takes the journal and compares it with the exact
 * list expected. Adding a component to an active node, activating and disabling make their calls
 * at once, while Start, the updates and destruction wait for a step. The journal is held by
 * reference and is written to during teardown, so it has to outlive the scenes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "support/EngineFixture.h"

namespace {

using engine::Node;

// Writes every lifecycle call into a shared journal as "<tag>.<call>".
class Recorder : public engine::Component {
  public:
    // Keeps a reference to the journal, not a copy, so the journal must live until this
    // component's OnDestroy has run.
    Recorder(std::string tag, std::vector<std::string>& journal)
        : m_Tag(std::move(tag)), m_Journal(journal) {}
    // Runs after the call has been noted, so whatever the hook causes appears in the journal after
    // "<tag>.Update".
    std::function<void()> onUpdate;
    std::function<void()> onAwake;

  protected:
    void Awake() override {
        Note("Awake");
        if (onAwake)
            onAwake();
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* call) { m_Journal.push_back(m_Tag + "." + call); }
    std::string m_Tag;
    std::vector<std::string>& m_Journal;
};

class LifecycleTest : public testing_support::EngineTest {
  protected:
    // Recorders write into the journal when they go; tear the scenes down while it still exists.
    ~LifecycleTest() override { Eng().Scenes().UnloadAll(); }
    // Members of this class are destroyed before the base fixture's destructor runs, so leaving
    // the scenes to the base would let OnDisable and OnDestroy write into a dead vector.
    std::vector<std::string> journal;
    // Returns the calls made since the last Take and leaves the journal empty, so each check
    // covers one step of the test only.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, CallsArriveInEngineOrderAcrossFrames) {
    Node& node = ActiveScene().CreateNode("n");
    node.AddComponent<Recorder>("a", journal);
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    // Start waits for the first frame and comes just before that frame's Update. The second step
    // shows that it is not repeated.
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate"}));
    engine::Destroy(node);
    EXPECT_TRUE(Take().empty()) << "destroy is deferred to the end of the frame";
    // The node still gets a full frame of updates before it is torn down.
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveNodeWakesOnlyWhenActivated) {
    Node& parent = ActiveScene().CreateNode("parent");
    parent.SetActive(false);
    // The child's own flag is not touched; it sleeps only because its parent is inactive.
    Node& child = parent.AddChild("child");
    child.AddComponent<Recorder>("c", journal);
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.OnEnable"})) << "Awake happens once";
    // Start is still owed here although the component has been enabled twice, since no frame has
    // run while it was active.
    Step();
    EXPECT_EQ(Take(), (Calls{"c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationCascadesParentsFirstAndKeepsInactiveChildrenAsleep) {
    Node& root = ActiveScene().CreateNode("root");
    root.SetActive(false);
    root.AddComponent<Recorder>("root", journal);
    Node& a = root.AddChild("a");
    a.AddComponent<Recorder>("a", journal);
    Node& b = root.AddChild("b");
    // Switched off by its own flag, so activating the root must leave it asleep.
    b.SetActive(false);
    b.AddComponent<Recorder>("b", journal);
    Node& a1 = a.AddChild("a1");
    a1.AddComponent<Recorder>("a1", journal);

    // The walk is depth first: a node's Awake and OnEnable both finish before its children are
    // reached. Deactivation below goes in the same order, parents first.
    root.SetActive(true);
    EXPECT_EQ(Take(),
              (Calls{"root.Awake", "root.OnEnable", "a.Awake", "a.OnEnable", "a1.Awake", "a1.OnEnable"}));
    EXPECT_FALSE(b.ActiveInHierarchy());
    EXPECT_TRUE(a1.ActiveInHierarchy());

    root.SetActive(false);
    EXPECT_EQ(Take(), (Calls{"root.OnDisable", "a.OnDisable", "a1.OnDisable"}));
    EXPECT_TRUE(a.ActiveSelf()) << "children keep their own flag";
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateButKeepsNodeActive) {
    Node& node = ActiveScene().CreateNode("n");
    auto& rec = node.AddComponent<Recorder>("r", journal);
    Step();
    // Drops the calls of the first frame, which other tests cover.
    Take();
    rec.SetEnabled(false);
    EXPECT_EQ(Take(), (Calls{"r.OnDisable"}));
    Step();
    EXPECT_TRUE(Take().empty());
    // Enabling again brings OnEnable back, but neither Awake nor Start.
    rec.SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Calls{"r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsSafeAndHandlesTurnNull) {
    Node& first = ActiveScene().CreateNode("first");
    Node& second = ActiveScene().CreateNode("second");
    auto& a = first.AddComponent<Recorder>("a", journal);
    second.AddComponent<Recorder>("b", journal);
    Step();
    Take();
    // Handles, unlike the references above, can be asked after the step whether their object is
    // gone.
    engine::Handle<Node> secondHandle(second);
    engine::Handle<Recorder> aHandle(a);
    // a destroys both objects mid-iteration; b still gets this frame's update.
    a.onUpdate = [&] {
        engine::Destroy(first);
        engine::Destroy(second);
        engine::Destroy(second);
    };
    // Both nodes also get LateUpdate, as destruction waits for the end of the frame. Teardown then
    // goes node by node, and destroying second twice still gives a single b.OnDestroy.
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable",
                             "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(secondHandle);
    EXPECT_FALSE(aHandle);
    EXPECT_EQ(ActiveScene().RootCount(), 0u);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    Node& node = ActiveScene().CreateNode("n");
    auto& a = node.AddComponent<Recorder>("a", journal);
    Step();
    Take();
    // Without this flag each later Update would add one more component, and the second step's list
    // would not match.
    bool added = false;
    a.onUpdate = [&] {
        if (added)
            return;
        added = true;
        node.AddComponent<Recorder>("late", journal);
    };
    // The new component wakes inside a.Update but gets no Start, Update or LateUpdate in this
    // frame.
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Update", "late.Awake", "late.OnEnable", "a.LateUpdate"}));
    // The pending Start runs ahead of the frame's updates, even those of the older component.
    Step();
    EXPECT_EQ(Take(), (Calls{"late.Start", "a.Update", "late.Update", "a.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsNode) {
    Node& node = ActiveScene().CreateNode("n");
    auto& a = node.AddComponent<Recorder>("a", journal);
    node.AddComponent<Recorder>("b", journal);
    Step();
    Take();
    engine::Destroy(a);
    Step();
    EXPECT_EQ(Take(),
              (Calls{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    // The component has left the node's list too, so only b is counted.
    EXPECT_EQ(node.ComponentCount(), 1u);
}

TEST_F(LifecycleTest, FieldsAreSetBeforeAwakeWhenATreeIsAttached) {
    // A detached tree gets no calls; attaching it to a live scene wakes it with its fields in place.
    auto detached = std::make_unique<Node>("prefab");
    auto& rec = detached->AddComponent<Recorder>("p", journal);
    int seenAtAwake = 0;
    int field = 0;
    rec.onAwake = [&] { seenAtAwake = field; };
    // Set after AddComponent but before AddRoot: the hook reads 42 only if waking waits for the
    // attachment.
    field = 42;
    EXPECT_TRUE(Take().empty());
    // Hands ownership of the tree to the scene; detached is null from here on.
    ActiveScene().AddRoot(std::move(detached));
    EXPECT_EQ(seenAtAwake, 42);
    EXPECT_EQ(Take(), (Calls{"p.Awake", "p.OnEnable"}));
}

TEST_F(LifecycleTest, ReparentingBetweenActiveParentsMakesNoCalls) {
    Node& a = ActiveScene().CreateNode("a");
    Node& b = ActiveScene().CreateNode("b");
    Node& child = a.AddChild("child");
    child.AddComponent<Recorder>("c", journal);
    Take();
    child.SetParent(&b);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(child.Parent(), &b);
    // Shows that the child now follows its new parent's active state.
    b.SetActive(false);
    EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
}

TEST(NodeTree, FindPathsSiblingOrderAndComponentsInChildren) {
    std::vector<std::string> journal;  // outlives the engine, whose shutdown writes into it
    testing_support::TempDir dir;
    // Declared after the journal and the folder, so it is destroyed before them.
    engine::Engine engine(engine::EngineConfig{dir.Str(), "", true, 1.0 / 60, false});
    Node& root = engine.Scenes().ActiveScene().CreateNode("Canvas");
    Node& panel = root.AddChild("Panel");
    Node& ok = panel.AddChild("BtnOk");
    Node& cancel = panel.AddChild("BtnCancel");
    cancel.SetActive(false);
    auto& hidden = cancel.AddComponent<Recorder>("hidden", journal);

    // A node's Find takes a path relative to itself, with ".." for the parent. The scene's Find
    // starts with the root's name. Both reach inactive nodes.
    EXPECT_EQ(root.Find("Panel/BtnOk"), &ok);
    EXPECT_EQ(ok.Find("../BtnCancel"), &cancel);
    EXPECT_EQ(root.Find("Panel/Missing"), nullptr);
    EXPECT_EQ(engine.Scenes().ActiveScene().Find("Canvas/Panel/BtnCancel"), &cancel);
    EXPECT_EQ(root.FindInDescendants("BtnCancel"), &cancel);
    EXPECT_EQ(cancel.Path(), "Canvas/Panel/BtnCancel");

    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr) << "inactive skipped by default";
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &hidden);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 1u);
    // The search upwards includes the starting node itself, and finds the component although that
    // node is inactive.
    EXPECT_EQ(hidden.GetNode().GetComponentInParent<Recorder>(), &hidden);

    EXPECT_EQ(cancel.SiblingIndex(), 1);
    cancel.SetAsFirstSibling();
    EXPECT_EQ(panel.Child(0), &cancel);
    EXPECT_EQ(ok.SiblingIndex(), 1);
    // An index below zero is clamped to the first place.
    ok.SetSiblingIndex(-5);
    EXPECT_EQ(ok.SiblingIndex(), 0);
}

TEST(NodeTransform, AnchorsPivotAndWorldPositionsCompose) {
    testing_support::TempDir dir;
    engine::Engine engine(engine::EngineConfig{dir.Str(), "", true, 1.0 / 60, false});
    Node& canvas = engine.Scenes().ActiveScene().CreateNode("Canvas");
    canvas.SetSizeDelta({1080, 1920});
    canvas.SetAnchoredPosition({540, 960});  // canvas centre on the screen centre

    Node& bar = canvas.AddChild("TopBar");  // stretched along the top
    // With both anchors on the top edge, the size delta is added to the anchored span: width 1080
    // + 0, height 0 + 200. The pivot is at the middle of the top, so Position gives (540, 1920).
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, 200});
    EXPECT_EQ(bar.LocalRect().Size(), (engine::Vec2{1080, 200}));
    EXPECT_NEAR(bar.Position().y, 1920, 1e-3);
    EXPECT_NEAR(bar.Position().x, 540, 1e-3);

    Node& icon = bar.AddChild("Icon");
    icon.SetAnchoredPosition({100, -50});
    icon.SetLocalScale({2, 2, 1});
    // The icon hangs from the bar's centre at (540, 1820), so an offset of (100, -50) puts it at
    // (640, 1770). Its own scale does not move it.
    EXPECT_NEAR(icon.Position().x, 640, 1e-3);
    EXPECT_NEAR(icon.Position().y, 1920 - 100 - 50, 1e-3);
    EXPECT_NEAR(icon.LossyScale().x, 2, 1e-4);

    // With the parent turned, setting a world position has to undo the rotation to find the local
    // one.
    bar.SetLocalRotation(90);
    icon.SetPosition({10, 20, 0});
    EXPECT_NEAR(icon.Position().x, 10, 1e-3);
    EXPECT_NEAR(icon.Position().y, 20, 1e-3);

    // Moving to another parent keeps the world position by default.
    icon.SetParent(&canvas);
    EXPECT_NEAR(icon.Position().x, 10, 1e-3);
    EXPECT_NEAR(icon.Position().y, 20, 1e-3);
}

}  // namespace

namespace {

// Moves its node out of the scene when it wakes, as app-lifetime services do.
struct LeavesOnAwake : engine::Component {
    // Takes the node out of the scene's roots while the scene is still waking them.
    void Awake() override { engine::Engine::Instance().Scenes().DontDestroyOnLoad(GetNode()); }
};

TEST_F(LifecycleTest, ANodeLeavingDuringActivationDoesNotSkipItsNeighbour) {
    Eng().Scenes().Register("Next", [this](engine::Scene& scene) {
        // Has to be created before the neighbour: when the first root leaves, the next one moves
        // into its place, where a plain walk by index would step over it.
        scene.CreateNode("service").AddComponent<LeavesOnAwake>();
        scene.CreateNode("neighbour").AddComponent<Recorder>("n", journal);
    });
    Eng().Scenes().LoadScene("Next");
    Step();
    // There is no n.Start yet: the scene wakes during this step, but its components get their
    // first updates later.
    EXPECT_EQ(Take(), (Calls{"n.Awake", "n.OnEnable"}));
    EXPECT_EQ(Eng().Scenes().PersistentScene().Find("service")->GetScene(),
              &Eng().Scenes().PersistentScene());
}

}  // namespace
