/*
 * Runs the view stack on an engine without a window and records what it does. The constructor
 * registers the test view classes under the names that templates use; pushing a context makes the
 * stack drive such a view, whose lifecycle methods each write a line to the journal. Analytics
 * events and cut-out announcements go to lists of their own. The managers and the journal are
 * shared by the whole program, so the fixture resets them when a test ends.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimTemplateReaders.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleTemplateReaders.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTemplateReaders.h"
#include "support/EngineFixture.h"
#include "ui/AnimateView.h"
#include "ui/BaseView.h"
#include "ui/ContextManager.h"
#include "ui/EventManager.h"
#include "ui/IAnim.h"
#include "ui/TipContext.h"
#include "ui/UIManager.h"
#include "ui/UiComponentReaders.h"
#include "ui/ViewAnalytics.h"

// The views, contexts and set-up shared by the view stack suites. The templates they load are in
// tests/fixtures/views, at the registry's paths.
namespace viewstack_test {

using zentrapix::ContextPtr;
using zentrapix::UIType;

// What the test views and parts were told, in order: "HomeView.OnEnter(home)".
inline std::vector<std::string> journal;

// A context with a label, so that the journal shows which context a view was given.
struct LabelledContext : zentrapix::BaseContext {
    // The parameter has the same name as the member. Inside the initialiser the moved one is the
    // parameter.
    LabelledContext(const UIType& type, std::string label) : BaseContext(type), label(std::move(label)) {}
    std::string label;
};
// Adds nothing but its own type, like the five structs after it. The inherited constructor lets
// Push build each from a descriptor and a label.
struct HomeContext : LabelledContext {
    using LabelledContext::LabelledContext;
};
struct GameContext : LabelledContext {
    using LabelledContext::LabelledContext;
};
struct DialogContext : LabelledContext {
    using LabelledContext::LabelledContext;
};
struct PauseContext : LabelledContext {
    using LabelledContext::LabelledContext;
};
struct LoadingContext : LabelledContext {
    using LabelledContext::LabelledContext;
};
struct SettingContext : LabelledContext {
    using LabelledContext::LabelledContext;
};

// A null context passes both casts, which give null for null, and ends as "null". A context of
// some other type gives a question mark, so the journal stays readable.
inline std::string LabelOf(const ContextPtr& context) {
    if (auto* labelled = dynamic_cast<const LabelledContext*>(context.get()))
        return labelled->label;
    if (auto* tip = dynamic_cast<const zentrapix::TipContext*>(context.get()))
        return tip->content;
    return context ? "?" : "null";
}

// A plain view as the contract asks: shown on enter, hidden on exit.
class TestPlainView : public zentrapix::BaseView {
  public:
    void OnInit() override {
        BaseView::OnInit();
        Note("OnInit");
    }
    // Turns the node on itself after the base call.
    void OnEnter(const ContextPtr& context) override {
        BaseView::OnEnter(context);
        SetActive(true);
        Note("OnEnter", context);
    }
    // Hidden at once, as there is no exit animation to wait for.
    void OnExit(const ContextPtr& context) override {
        BaseView::OnExit(context);
        SetActive(false);
        Note("OnExit", context);
    }
    // A paused view stays visible; only the journal notes the change.
    void OnPause(const ContextPtr& context) override { Note("OnPause", context); }
    void OnResume(const ContextPtr& context) override { Note("OnResume", context); }

  private:
    // Without a context the brackets are left out, so a null context reads the same as none:
    // HomeView.OnInit.
    void Note(const std::string& what, const ContextPtr& context = nullptr) {
        journal.push_back(GetNode().Name() + "." + what + (context ? "(" + LabelOf(context) + ")" : ""));
    }
};

// An animated view as the contract asks: shown on enter, hidden when its exit animation ends.
class TestAnimView : public zentrapix::AnimateView {
  public:
    void OnInit() override {
        AnimateView::OnInit();
        Note("OnInit");
    }
    // Shown and noted before the base call, so that whatever the base class sets off comes later
    // in the journal.
    void OnEnter(const ContextPtr& context) override {
        SetActive(true);
        Note("OnEnter", context);
        AnimateView::OnEnter(context);
    }
    // Does not hide the node: the exit animation still has to be seen, and OnExitAnimateEnd hides
    // it afterwards.
    void OnExit(const ContextPtr& context) override {
        Note("OnExit", context);
        AnimateView::OnExit(context);
    }
    void OnPause(const ContextPtr& context) override {
        Note("OnPause", context);
        AnimateView::OnPause(context);
    }
    void OnResume(const ContextPtr& context) override {
        Note("OnResume", context);
        AnimateView::OnResume(context);
    }
    void OnEnterAnimateEnd(const ContextPtr& context) override { Note("OnEnterAnimateEnd", context); }
    void OnPauseAnimateEnd(const ContextPtr& context) override { Note("OnPauseAnimateEnd", context); }
    void OnResumeAnimateEnd(const ContextPtr& context) override { Note("OnResumeAnimateEnd", context); }
    void OnExitAnimateEnd(const ContextPtr& context) override {
        // Hidden before the note, so the journal line means that the view is already gone.
        SetActive(false);
        Note("OnExitAnimateEnd", context);
    }

  private:
    void Note(const std::string& what, const ContextPtr& context = nullptr) {
        journal.push_back(GetNode().Name() + "." + what + (context ? "(" + LabelOf(context) + ")" : ""));
    }
};

// An animated part of a view; `fail` makes its calls throw.
class TestAnimPart : public engine::Component, public zentrapix::IAnim {
  public:
    void OnEnter() override { Run("OnEnter"); }
    void OnExit() override { Run("OnExit"); }
    bool fail = false;

  private:
    // Throws before writing, so a failing part leaves no journal line and its absence can be
    // checked.
    void Run(const std::string& what) {
        if (fail)
            throw std::runtime_error(GetNode().Name() + " broke");
        journal.push_back(GetNode().Name() + "." + what);
    }
};

// A headless engine over the fixture resources, with the view classes registered and the view
// layer's analytics events and cut-out announcements recorded.
class ViewStackTest : public testing_support::EngineTest {
  protected:
    struct Cutout {
        zentrapix::CutoutConfig config;
        // Engine time at the announcement, so a test can tell when it came and not only that it
        // came.
        double time;
    };

    ViewStackTest() {
        // The journal is one variable for the whole test program, so lines from an earlier test
        // have to go first.
        journal.clear();
        engine::Resources& resources = Eng().GetResources();
        // The macro must be a string literal, because it is joined to the path by placing the two
        // side by side.
        resources.SetRoot(ZENTRAPIX_SOURCE_DIR "/tests/fixtures/views");
        auto registry = std::make_shared<engine::ComponentRegistry>();
        engine::RegisterUiTemplateReaders(*registry);
        engine::RegisterAnimTemplateReaders(*registry, resources);
        engine::RegisterParticleTemplateReaders(*registry);
        zentrapix::RegisterUiComponentReaders(*registry);
        // The string is the type name that templates write; the function binds the base view's
        // fields for it.
        registry->Register<TestPlainView>("TestPlainView", zentrapix::BindBaseViewFields);
        registry->Register<TestAnimView>("TestAnimView", zentrapix::BindAnimateViewFields);
        // Lets a template choose a failing part by setting fail.
        registry->Register<TestAnimPart>(
            "TestAnimPart", [](TestAnimPart& part, engine::FieldReader& f) { f.Read("fail", part.fail); });
        engine::RegisterTemplateLoader(resources, registry);

        // Captures this, so the sink must be replaced before the fixture goes away.
        zentrapix::ViewAnalytics::SetSink(
            [this](const std::string& event, zentrapix::AnalyticsParams params) {
                // Flattens an event to one line, the name followed by key=value pairs parted by
                // spaces, so tests can compare plain strings.
                std::string line = event;
                for (const auto& [key, value] : params)
                    line += " " + key + "=" + value;
                analytics.push_back(line);
            });
        zentrapix::EventManager::Instance().AddUIEventListener(zentrapix::EventID::UI_UPDATE_CUTOUT,
                                                               {this, &ViewStackTest::OnCutout});
    }
    // Runs before the base class destructor. Without these resets the next test would start with
    // this one's views, and the sink and the listener would still point to a destroyed fixture.
    ~ViewStackTest() override {
        zentrapix::ContextManager::Reset();
        zentrapix::UIManager::Reset();
        zentrapix::EventManager::Reset();
        zentrapix::ViewAnalytics::SetSink({});
        journal.clear();
    }

    zentrapix::ContextManager& Stack() { return zentrapix::ContextManager::Instance(); }
    zentrapix::UIManager& Loader() { return zentrapix::UIManager::Instance(); }

    // The context type cannot be deduced and has to be named, as in Push<HomeContext>. The typed
    // pointer is returned so that a test can use the same context later.
    template <class Context>
    std::shared_ptr<Context> Push(const UIType& type, const std::string& label, bool isCallPause = true) {
        auto context = std::make_shared<Context>(type, label);
        Stack().Push(context, isCallPause);
        return context;
    }

    // Only looks a view up and never makes one, so checking a view cannot change the result.
    engine::Node* View(const UIType& type) { return Loader().FindSingleUI(type); }
    template <class T>
    T* ViewComponent(const UIType& type) {
        engine::Node* view = View(type);
        return view ? view->GetComponent<T>() : nullptr;
    }
    // Gives -1 when there is no such view.
    int LayerOf(const UIType& type) { return View(type) ? View(type)->GetLayer() : -1; }
    // Reads the node's own flag, so an inactive parent makes no difference here; Drawn looks at
    // the actual draw list.
    bool Shown(const UIType& type) { return View(type) && View(type)->ActiveSelf(); }
    // Whether the frame would draw anything of the view.
    bool Drawn(const UIType& type) {
        engine::Node* view = View(type);
        // An item belongs to the view if its graphic sits on the view's node or anywhere below it.
        // Without a view no item matches and the answer is false.
        for (const engine::DrawItem& item : Eng().Ui().BuildDrawList().items)
            if (item.visible && view &&
                (&item.graphic->GetNode() == view || item.graphic->GetNode().IsDescendantOf(view)))
                return true;
        return false;
    }
    double Now() { return Eng().GetTime().time(); }
    // Adding 0.5 before the cut rounds to the nearest frame: 0.3 seconds gives 18.5 and so 18
    // steps. This holds for times of zero or more.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    // Matches the whole line, label included, so HomeView.OnEnter does not find
    // HomeView.OnEnter(home).
    bool JournalHas(const std::string& line) const {
        return std::find(journal.begin(), journal.end(), line) != journal.end();
    }
    // The mark is a journal size taken earlier and must not be larger than the present size. The
    // lines are copied, so later entries do not change the result.
    std::vector<std::string> JournalSince(size_t mark) const {
        return {journal.begin() + mark, journal.end()};
    }

    std::vector<std::string> analytics;
    std::vector<Cutout> cutouts;

  private:
    void OnCutout(const zentrapix::UIEvent& e) {
        // An event that carries no cut-out is recorded with the default one, so every announcement
        // adds an entry.
        cutouts.push_back({e.m_eventParams.cutoutConfig_param1.value_or(zentrapix::CutoutConfig{}), Now()});
    }
};

}  // namespace viewstack_test
