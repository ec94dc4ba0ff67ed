/*
 * Checks how JSON templates become node trees: reading fields, resolving references, nesting,
 * waking, lookup of bound nodes, scenes and bad input. The fixture registers three probe
 * components under the names that templates use, and collects logged errors, warnings and wake
 * calls. Tests take a template from the fixture folder through Template::Load or from inline text
 * through Read, then call Instantiate to put it in a scene or Build to get it detached. Bad input
 * is judged by the number and text of the logged lines, so extra log output breaks these tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateBindings.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/templates/TemplateReader.h"
#include "engine/templates/TemplateSceneSource.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

enum class Mode { Off, Slow, Fast };
// The order matters beyond lookup: the error for an unknown mode lists the names as "Off Slow
// Fast".
constexpr EnumName<Mode> kModes[] = {{"Off", Mode::Off}, {"Slow", Mode::Slow}, {"Fast", Mode::Fast}};

// The views hold handles to this type, and its caption tells which button was found. Its own
// target shows from which root a nested template resolves paths.
class ProbeButton : public Component {
  public:
    std::string caption;
    Handle<Node> target;
    std::vector<std::string>* journal = nullptr;

  protected:
    void Awake() override {
        if (journal)
            journal->push_back("Awake button " + caption);
    }
};

// Registered without a read function. It shares a node with a ProbeButton, so a reference typed
// only as Component needs a type suffix to reach it.
class ProbeLabel : public Component {};

// Notes what its fields hold when it wakes, to show they were set before.
class ProbeView : public Component {
  public:
    struct Limits {
        int low = 0, high = 0;
    };
    struct Slot {
        std::string caption;
        Handle<Node> icon;
    };

    // A refused number or flag leaves the default in place, so these initial values are what the
    // bad input tests expect to find, such as 0 for count.
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string title;
    Vec2 offset;
    Vec3 axis;
    Color tint;
    Color shade;
    Mode mode = Mode::Off;
    std::vector<int> levels;
    std::vector<Mode> modes;
    Limits limits;
    Handle<Node> panel;
    Handle<ProbeButton> btnOk;
    Handle<Component> label;
    std::vector<Handle<ProbeButton>> buttons;
    std::vector<Slot> slots;
    std::vector<std::string>* journal = nullptr;

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }

  private:
    // Reads the caption through btnOk, so a line such as "Awake view count=7 btnOk=OK" proves
    // three things at once: count was read, the reference was resolved, and the button's own
    // caption was already set.
    void Note(const std::string& phase) {
        if (!journal)
            return;
        journal->push_back(phase + " view count=" + std::to_string(count) +
                           " btnOk=" + (btnOk ? btnOk->caption : std::string("null")));
    }
};

class TemplateTest : public testing_support::EngineTest {
  protected:
    TemplateTest() {
        Log::SetObserver([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error)
                errors.emplace_back(line);
            if (level == Log::Level::Warning)
                warnings.emplace_back(line);
        });
        // The name is what a template writes under "type", and the function fills a component of
        // that type before it wakes. That is why the journal pointer can be set here in time for
        // Awake.
        m_Registry->Register<ProbeButton>("ProbeButton", [this](ProbeButton& c, FieldReader& f) {
            c.journal = &journal;
            f.Read("caption", c.caption);
            f.Reference("target", c.target);
        });
        m_Registry->Register<ProbeLabel>("ProbeLabel");
        m_Registry->Register<ProbeView>("ProbeView", [this](ProbeView& c, FieldReader& f) {
            c.journal = &journal;
            f.Read("flag", c.flag);
            f.Read("count", c.count);
            f.Read("speed", c.speed);
            f.Read("title", c.title);
            f.Read("offset", c.offset);
            f.Read("axis", c.axis);
            f.Read("tint", c.tint);
            f.Read("shade", c.shade);
            f.Read("mode", c.mode, kModes);
            f.Read("levels", c.levels);
            f.Read("modes", c.modes, kModes);
            // The inner reader extends the field path, so an unread member in here is reported as
            // ProbeView.limits.lo.
            f.ReadObject("limits", [&c](FieldReader& limits) {
                limits.Read("low", c.limits.low);
                limits.Read("high", c.limits.high);
            });
            f.Reference("panel", c.panel);
            f.Reference("btnOk", c.btnOk);
            f.Reference("label", c.label);
            f.References("buttons", c.buttons);
            // Runs per array element with the Slot to fill; the index becomes part of the field's
            // name, as in slots[1].icon, which BoundNode accepts.
            f.ReadObjects<ProbeView::Slot>("slots", c.slots, [](FieldReader& s, ProbeView::Slot& slot) {
                s.Read("caption", slot.caption);
                s.Reference("icon", slot.icon);
            });
        });
        Eng().GetResources().SetRoot(std::string(ZENTRAPIX_SOURCE_DIR) + "/tests/fixtures/templates");
        RegisterTemplateLoader(Eng().GetResources(), m_Registry);
    }

    // The lines land in members that go before the engine does.
    ~TemplateTest() override { Log::SetObserver(nullptr); }

    // Goes around the resource folder. The path given here still counts: it appears in error
    // lines, and its last part, Probe, becomes the name of a root that has none.
    std::shared_ptr<Template> Read(const std::string& json) {
        return TemplateReader::Read("Inline/Probe", json, m_Registry);
    }
    Node& Root() { return ActiveScene().CreateNode("Root"); }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const auto& line : lines)
            all += line + "\n";
        return all;
    }

    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> journal;

  private:
    // Initialised before the constructor body runs, which needs it for the registrations. The
    // loader and the inline reads are given the same registry, so both know the same components.
    std::shared_ptr<ComponentRegistry> m_Registry = std::make_shared<ComponentRegistry>();
};

// --- fields and references ----------------------------------------------------------------------

TEST_F(TemplateTest, ReadsEveryKindOfField) {
    auto source = Template::Load("UI/Prefabs/ProbePanel");
    ASSERT_TRUE(source);
    Node& panel = source->Instantiate(Root());
    auto* view = panel.GetComponent<ProbeView>();
    ASSERT_NE(view, nullptr);

    EXPECT_TRUE(view->flag);
    EXPECT_EQ(view->count, 7);
    EXPECT_FLOAT_EQ(view->speed, 2.5f);
    EXPECT_EQ(view->title, "提现成功");
    EXPECT_EQ(view->offset, (Vec2{3, -4}));
    EXPECT_EQ(view->axis, (Vec3{1, 2, 3}));
    EXPECT_EQ(view->tint, Color::FromBytes(0xFF, 0x80, 0x00, 0x40));
    EXPECT_EQ(view->shade, (Color{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(view->mode, Mode::Fast);
    EXPECT_EQ(view->levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(view->modes, (std::vector<Mode>{Mode::Slow, Mode::Off}));
    EXPECT_EQ(view->limits.low, 1);
    EXPECT_EQ(view->limits.high, 9);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
    // A member that nothing reads causes a warning, so this also shows that the fixture file and
    // the registered readers agree on the names.
    EXPECT_TRUE(warnings.empty()) << Joined(warnings);
}

TEST_F(TemplateTest, ResolvesReferencesRelativeToTheirOwnTemplate) {
    Node& panel = Template::Load("UI/Prefabs/ProbePanel")->Instantiate(Root());
    auto* view = panel.GetComponent<ProbeView>();
    Node* btnOk = panel.Find("Panel/BtnOk");
    Node* btnCancel = panel.Find("Panel/BtnCancel");
    ASSERT_TRUE(btnOk && btnCancel);

    EXPECT_EQ(view->panel.Get(), panel.Find("Panel"));
    EXPECT_EQ(view->btnOk.Get(), btnOk->GetComponent<ProbeButton>());
    EXPECT_EQ(view->label.Get(), btnOk->GetComponent<ProbeLabel>()) << "the :Type suffix picks the component";
    ASSERT_EQ(view->buttons.size(), 2u);
    EXPECT_EQ(view->buttons[0]->caption, "Cancel");
    EXPECT_EQ(view->buttons[1]->caption, "OK");
    ASSERT_EQ(view->slots.size(), 2u);
    EXPECT_EQ(view->slots[0].caption, "first");
    EXPECT_EQ(view->slots[0].icon.Get(), btnOk);
    // The outer template may reach into a nested instance; the nested one resolves from its own root.
    EXPECT_EQ(view->slots[1].icon.Get(), panel.Find("Badge1/Icon"));
    auto* badgeButton = panel.Find("Badge1")->GetComponent<ProbeButton>();
    EXPECT_EQ(badgeButton->target.Get(), panel.Find("Badge1/Icon"));
}

TEST_F(TemplateTest, NestedTemplatesTakeTheirOverrides) {
    Node& panel = Template::Load("UI/Prefabs/ProbePanel")->Instantiate(Root());
    // The children are Panel and two instances of the same Badge template: child 1 carries a new
    // name and position, child 2 is inactive and on another layer. Comparing them shows that an
    // override changes one instance only.
    ASSERT_EQ(panel.ChildCount(), 3u);

    Node* renamed = panel.Child(1);
    EXPECT_EQ(renamed->Name(), "Badge1");
    EXPECT_EQ(renamed->AnchoredPosition(), (Vec2{10, 20})) << "override";
    EXPECT_EQ(renamed->SizeDelta(), (Vec2{50, 50})) << "the nested template's own value";
    EXPECT_EQ(renamed->GetLayer(), Layer::ForwardUI) << "inherited from the outer parent";
    EXPECT_EQ(renamed->Find("Icon")->GetLayer(), Layer::ForwardUI);

    Node* plain = panel.Child(2);
    EXPECT_EQ(plain->Name(), "Badge");
    EXPECT_EQ(plain->AnchoredPosition(), (Vec2{-5, -5}));
    EXPECT_FALSE(plain->ActiveSelf());
    EXPECT_EQ(plain->GetLayer(), Layer::OutUI);
    EXPECT_EQ(plain->Find("Icon")->GetLayer(), Layer::OutUI);
    EXPECT_FALSE(plain->GetComponent<ProbeButton>()->HasWoken()) << "inactive nodes do not wake";
}

// --- instantiating ------------------------------------------------------------------------------

TEST_F(TemplateTest, InstantiatesAsAChildKeepingItsLocalLayout) {
    Node& parent = Root();
    parent.SetSize({1080, 1920});
    parent.SetAnchoredPosition({100, 50});
    Node& panel = Template::Load("UI/Prefabs/ProbePanel")->Instantiate(parent);

    EXPECT_EQ(panel.Parent(), &parent);
    EXPECT_EQ(panel.AnchorMin(), (Vec2{0, 1}));
    EXPECT_EQ(panel.AnchorMax(), (Vec2{0, 1}));
    EXPECT_EQ(panel.Pivot(), (Vec2{0, 1}));
    EXPECT_EQ(panel.AnchoredPosition(), (Vec2{40, -60}));
    EXPECT_EQ(panel.SizeDelta(), (Vec2{600, 400}));
    // Top-left anchored inside a 1080 x 1920 parent centred at (100, 50).
    EXPECT_EQ(panel.Position().xy(), (Vec2{100 - 540 + 40, 50 + 960 - 60}));
    Node* cancel = panel.Find("Panel/BtnCancel");
    EXPECT_FLOAT_EQ(cancel->LocalRotation(), 90);
    EXPECT_EQ(cancel->LocalScale(), (Vec3{2, 3, 1}));
    EXPECT_EQ(panel.Find("Panel")->LocalRect().width, 600) << "stretched to the panel";
}

TEST_F(TemplateTest, SetsEveryFieldAndReferenceBeforeAnythingWakes) {
    auto source = Template::Load("UI/Prefabs/ProbePanel");
    Node& panel = source->Instantiate(Root());
    ASSERT_GE(journal.size(), 3u);
    // Parents wake first, and already see the child's fields and their own references.
    EXPECT_EQ(journal[0], "Awake view count=7 btnOk=OK");
    EXPECT_EQ(journal[1], "OnEnable view count=7 btnOk=OK");
    EXPECT_EQ(journal[2], "Awake button OK");

    // Under an inactive parent nothing wakes until it is activated.
    journal.clear();
    Node& hidden = ActiveScene().CreateNode("Hidden");
    hidden.SetActive(false);
    Node& later = source->Instantiate(hidden);
    EXPECT_TRUE(journal.empty());
    hidden.SetActive(true);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal[0], "Awake view count=7 btnOk=OK");
    EXPECT_NE(&later, &panel);
}

TEST_F(TemplateTest, InstantiatesAsASceneRootAndBuildsDetached) {
    auto source = Template::Load("UI/Prefabs/ProbePanel");
    Node& root = source->Instantiate(ActiveScene());
    EXPECT_EQ(ActiveScene().Find("ProbePanel"), &root);
    EXPECT_TRUE(root.GetComponent<ProbeView>()->HasWoken());

    Node* child = Template::InstantiateFrom("UI/Prefabs/Badge", root);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Parent(), &root);

    // Build hands over ownership of a tree that belongs to no scene. Fields and references are
    // complete but nothing wakes, so values can be checked without side effects from Awake.
    std::unique_ptr<Node> detached = source->Build();
    EXPECT_EQ(detached->GetComponent<ProbeView>()->count, 7);
    EXPECT_FALSE(detached->GetComponent<ProbeView>()->HasWoken());
    EXPECT_EQ(detached->GetComponent<ProbeView>()->btnOk.Get(),
              detached->Find("Panel/BtnOk")->GetComponent<ProbeButton>());
}

// --- view fields by name ------------------------------------------------------------------------

TEST_F(TemplateTest, FindsTheNodeBoundToAFieldByName) {
    auto source = Template::Load("UI/Prefabs/ProbePanel");
    Node& first = source->Instantiate(Root());
    Node& second = source->Instantiate(Root());
    // The instance made first is the hidden one, so simply taking the first match would give the
    // wrong node.
    first.SetActive(false);
    auto* view = second.GetComponent<ProbeView>();

    EXPECT_EQ(TemplateBindings::BoundNode(*view, "btnOk"), second.Find("Panel/BtnOk"));
    EXPECT_EQ(TemplateBindings::BoundNode(*view, "slots[1].icon"), second.Find("Badge1/Icon"));
    EXPECT_EQ(TemplateBindings::BoundNode(*view, "count"), nullptr) << "values are not bindings";
    // The active instance wins over the hidden one.
    EXPECT_EQ(TemplateBindings::FindBoundNode(ActiveScene(), "ProbeView.btnOk"), second.Find("Panel/BtnOk"));
    // FindField gives the binding itself, whose component handle tells ProbeLabel from the button
    // on the same node.
    const auto* binding = TemplateBindings::FindField(ActiveScene(), "ProbeView.label");
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->component.Get(), second.Find("Panel/BtnOk")->GetComponent<ProbeLabel>());
    EXPECT_EQ(TemplateBindings::FindBoundNode(ActiveScene(), "ProbeView.nothing"), nullptr);
    // The component type is part of the key; a bare field name finds nothing.
    EXPECT_EQ(TemplateBindings::FindBoundNode(ActiveScene(), "btnOk"), nullptr);

    // With no active instance left, the lookup falls back to a hidden one, here the first.
    second.SetActive(false);
    EXPECT_EQ(TemplateBindings::FindBoundNode(ActiveScene(), "ProbeView.btnOk"), first.Find("Panel/BtnOk"));
    Destroy(*first.Find("Panel/BtnOk"));
    Destroy(*second.Find("Panel/BtnOk"));
    Step();
    EXPECT_EQ(TemplateBindings::FindBoundNode(ActiveScene(), "ProbeView.btnOk"), nullptr)
        << "gone with its node";
}

// --- scenes -------------------------------------------------------------------------------------

TEST_F(TemplateTest, LoadsScenesFromTemplates) {
    InstallTemplateSceneSource(Eng().Scenes());
    Eng().Scenes().LoadScene("Home");
    Step();
    Scene& scene = ActiveScene();
    ASSERT_EQ(scene.Name(), "Home");
    ASSERT_EQ(scene.RootCount(), 2u) << "the template's root is the scene itself";
    Node* start = scene.Find("Canvas/Start");
    Node* managers = scene.Find("Managers");
    ASSERT_TRUE(start && managers);
    EXPECT_EQ(start->GetLayer(), Layer::UI);
    EXPECT_EQ(start->GetComponent<ProbeButton>()->target.Get(), managers) << "references cross root objects";
    // The two references point in opposite directions across the roots, so no order of building
    // could satisfy both on the way; they have to be resolved once both nodes exist.
    EXPECT_EQ(managers->GetComponent<ProbeView>()->btnOk.Get(), start->GetComponent<ProbeButton>());
    EXPECT_EQ(journal.front(), "Awake button Start");
    EXPECT_EQ(TemplateBindings::FindBoundNode(scene, "ProbeView.btnOk"), start);

    // The failed load must keep the old scene and log just one line, so lines from before are
    // cleared first.
    errors.clear();
    Eng().Scenes().LoadScene("Nowhere");
    Step();
    EXPECT_EQ(ActiveScene().Name(), "Home");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nowhere"), std::string::npos);
}

// --- bad input ----------------------------------------------------------------------------------

struct BadCase {
    const char* file;
    // Path from the template's root, as in SelfNested/Inner/Again, so that an error deep inside a
    // nested template can be found.
    const char* node;
    const char* field;
    const char* problem;
};

// GoogleTest finds this by the argument's type and uses it to print the parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.file;
}

class TemplateBadInputTest : public TemplateTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(TemplateBadInputTest, LogsOneLineNamingTemplateNodeAndFieldAndLoadsTheRest) {
    const BadCase& c = GetParam();
    const std::string path = std::string("Bad/") + c.file;
    auto source = Template::Load(path);
    ASSERT_TRUE(source);
    Node& root = source->Instantiate(Root());

    // Exactly one: a single mistake must not set off follow-up errors, and the strings below are
    // looked up in this one line.
    ASSERT_EQ(errors.size(), 1u) << Joined(errors);
    const std::string& line = errors[0];
    EXPECT_NE(line.find("Template '" + path + "'"), std::string::npos) << line;
    EXPECT_NE(line.find(std::string("node '") + c.node + "'"), std::string::npos) << line;
    EXPECT_NE(line.find(std::string("field '") + c.field + "'"), std::string::npos) << line;
    EXPECT_NE(line.find(c.problem), std::string::npos) << line;

    auto* view = root.GetComponent<ProbeView>();
    ASSERT_NE(view, nullptr);
    // The bad files share this healthy content. Even BadRect/Panel, whose pos is refused, keeps
    // its size of (10, 20), so an error costs only the part it names.
    EXPECT_EQ(view->count, 5);
    Node* panel = root.Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->SizeDelta(), (Vec2{10, 20}));
    ASSERT_NE(panel->GetComponent<ProbeButton>(), nullptr);
    EXPECT_EQ(panel->GetComponent<ProbeButton>()->caption, "kept");
}

// Each row gives a file with one mistake and the place its error must name. The function at the
// end names each test after its file, so file names must be unique and hold only letters, digits
// or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateBadInputTest,
    ::testing::Values(
        BadCase{"UnknownType", "UnknownType", "components[0].type", "unknown component type 'NoSuchView'"},
        BadCase{"BrokenPath", "BrokenPath", "ProbeView.btnOk", "broken path 'Panel/Missing'"},
        BadCase{"WrongComponent", "WrongComponent", "ProbeView.btnOk", "no ProbeButton at 'Plain'"},
        BadCase{"UnknownNamedType", "UnknownNamedType", "ProbeView.label",
                "unknown component type 'NoSuchLabel'"},
        BadCase{"EscapingPath", "EscapingPath", "ProbeView.panel", "cannot leave its template"},
        BadCase{"WrongValue", "WrongValue", "ProbeView.speed", "expected a number"},
        BadCase{"UnknownEnum", "UnknownEnum", "ProbeView.mode",
                "unknown value 'Turbo' (expected one of Off Slow Fast)"},
        BadCase{"BadColour", "BadColour", "ProbeView.tint", "expected a colour"},
        BadCase{"BadArrayElement", "BadArrayElement", "ProbeView.levels[1]", "expected an integer"},
        BadCase{"BadRect", "BadRect/Panel", "pos", "expected [x, y]"},
        BadCase{"UnknownLayer", "UnknownLayer/Panel", "layer", "unknown layer \"Foreground\""},
        BadCase{"SelfNested", "SelfNested/Inner/Again", "template", "includes itself"},
        BadCase{"MissingNested", "MissingNested/Ghost", "template", "'UI/Prefabs/NoSuchThing'"}),
    [](const auto& info) { return std::string(info.param.file); });

TEST_F(TemplateTest, BrokenFilesAreLoggedNulls) {
    EXPECT_EQ(Template::Load("Bad/Malformed"), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("Template 'Bad/Malformed' is not valid JSON"), std::string::npos) << errors[0];

    Node& parent = Root();
    EXPECT_EQ(Template::InstantiateFrom("UI/Prefabs/NoSuchThing", parent), nullptr);
    EXPECT_EQ(parent.ChildCount(), 0u);
    // Being valid JSON is not enough; an array at the top level is refused.
    EXPECT_EQ(Read("[1, 2]"), nullptr);
    EXPECT_EQ(Read(""), nullptr);
    EXPECT_NE(errors.back().find("Inline/Probe"), std::string::npos);
}

TEST_F(TemplateTest, CutsAbsurdlyDeepTreesWithOneError) {
    std::string json;
    // Opens 500 objects, each inside the children list of the one before, with {} at the centre.
    // The second loop closes as many as the first opened, so the text is valid JSON and only its
    // depth is at fault.
    for (int i = 0; i < 500; ++i)
        json += R"({"children": [)";
    json += "{}";
    for (int i = 0; i < 500; ++i)
        json += "]}";
    auto source = Read(json);
    ASSERT_TRUE(source);
    std::unique_ptr<Node> root = source->Build();
    // The count is taken after Build, so the cut gives one line over reading and building
    // together. The tree above the cut survives, as the root's child shows.
    EXPECT_EQ(errors.size(), 1u) << Joined(errors);
    EXPECT_NE(errors[0].find("nested too deeply"), std::string::npos);
    EXPECT_EQ(root->ChildCount(), 1u);
}

TEST_F(TemplateTest, WarnsAboutMembersNothingReads) {
    auto source = Read(R"({"components": [{"type": "ProbeView", "spede": 3, "limits": {"lo": 1}}],
                           "childs": []})");
    ASSERT_TRUE(source);
    Node& root = source->Instantiate(Root());
    EXPECT_EQ(root.Name(), "Probe") << "named after the file";
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(warnings.size(), 3u);
    // The order is fixed: first the node's own member, then limits.lo, then spede on the component
    // around it. A change in when leftovers are reported breaks these indexes.
    EXPECT_NE(warnings[0].find("field 'childs'"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("field 'ProbeView.limits.lo'"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("field 'ProbeView.spede'"), std::string::npos) << warnings[2];
}

// Value forms, each a small inline template: what a field ends up holding, or that it is refused.
TEST_F(TemplateTest, ConvertsValueFormsAndRefusesWrongOnes) {
    struct Case {
        const char* fields;
        bool refused;
        std::function<void(const ProbeView&)> check;
    };
    // Whole numbers may be written as 3.0, but 3.5 is refused, and so is 3000000000, which exceeds
    // the 32-bit int maximum of 2147483647. In the same way 1e300 does not fit a float. A refused
    // tint stays white, which is what a Color holds by default.
    const Case cases[] = {
        {R"("count": 3.0)", false, [](const ProbeView& v) { EXPECT_EQ(v.count, 3); }},
        {R"("count": 3.5)", true, [](const ProbeView& v) { EXPECT_EQ(v.count, 0); }},
        {R"("count": 3000000000)", true, [](const ProbeView& v) { EXPECT_EQ(v.count, 0); }},
        {R"("speed": 4)", false, [](const ProbeView& v) { EXPECT_FLOAT_EQ(v.speed, 4); }},
        {R"("speed": 1e300)", true, [](const ProbeView& v) { EXPECT_FLOAT_EQ(v.speed, 0); }},
        {R"("flag": 1)", true, [](const ProbeView& v) { EXPECT_FALSE(v.flag); }},
        {R"("axis": [1, 2])", false,
         [](const ProbeView& v) {
             // The missing z becomes 0, while a third number for the two-part offset is refused.
             EXPECT_EQ(v.axis, (Vec3{1, 2, 0}));
         }},
        {R"("offset": [1, 2, 3])", true, [](const ProbeView& v) { EXPECT_EQ(v.offset, (Vec2{})); }},
        {R"("tint": "#102030")", false,
         [](const ProbeView& v) { EXPECT_EQ(v.tint, Color::FromBytes(0x10, 0x20, 0x30)); }},
        {R"("tint": [0, 0, 0, 0])", false, [](const ProbeView& v) { EXPECT_EQ(v.tint, Color::Clear()); }},
        {R"("tint": [255, 0, 0])", true, [](const ProbeView& v) { EXPECT_EQ(v.tint, Color::White()); }},
        {R"("tint": "#1020")", true, [](const ProbeView& v) { EXPECT_EQ(v.tint, Color::White()); }},
        {R"("levels": 4)", true, [](const ProbeView& v) { EXPECT_TRUE(v.levels.empty()); }},
        {R"("title": null, "panel": null, "btnOk": "")", false,
         [](const ProbeView& v) { EXPECT_TRUE(v.title.empty() && !v.panel && !v.btnOk); }},
        {R"("panel": "")", false, [](const ProbeView& v) { EXPECT_FALSE(v.panel); }},
        {R"("panel": ".")", false, [](const ProbeView& v) { EXPECT_EQ(v.panel.Get(), &v.GetNode()); }},
        {R"("panel": 3)", true, [](const ProbeView& v) { EXPECT_FALSE(v.panel); }},
        {R"("buttons": ["", "Nope"])", true,
         [](const ProbeView& v) {
             // The one error comes from "Nope", yet both entries stay as null handles, so
             // positions in the vector still match the template's list. A wrong element in slots,
             // by contrast, is left out.
             ASSERT_EQ(v.buttons.size(), 2u);
             EXPECT_FALSE(v.buttons[0] || v.buttons[1]);
         }},
        {R"("slots": [1])", true, [](const ProbeView& v) { EXPECT_TRUE(v.slots.empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        errors.clear();
        // For the second case this gives {"components": [{"type": "ProbeView", "count": 3.5}]}.
        auto source = Read(std::string(R"({"components": [{"type": "ProbeView", )") + c.fields + "}]}");
        ASSERT_TRUE(source);
        // Build is enough here, as the fields are set without waking. The root must stay alive
        // through the check, since the view belongs to it.
        std::unique_ptr<Node> root = source->Build();
        EXPECT_EQ(errors.size(), c.refused ? 1u : 0u) << Joined(errors);
        c.check(*root->GetComponent<ProbeView>());
    }
}

TEST_F(TemplateTest, DisabledComponentsWakeButStayDisabled) {
    auto source = Read(R"({"components": [{"type": "ProbeView", "enabled": false, "count": 2}]})");
    Node& root = source->Instantiate(Root());
    auto* view = root.GetComponent<ProbeView>();
    EXPECT_FALSE(view->Enabled());
    EXPECT_EQ(view->count, 2);
    // A single entry: Awake ran and OnEnable did not, and btnOk is null because the template gives
    // it no path.
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake view count=2 btnOk=null"})) << "woken, not enabled";
}

}  // namespace
