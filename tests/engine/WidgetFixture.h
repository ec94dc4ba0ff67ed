#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace testing_support {

// Notes every pointer event it receives as "<node>.<event>" in a shared journal.
class PointerRecorder : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IScrollHandler {
  public:
    explicit PointerRecorder(std::vector<std::string>& journal) : m_Journal(journal) {}

    void OnPointerDown(const engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(const engine::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(const engine::PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(const engine::PointerEventData&) override { Note("EndDrag"); }
    void OnScroll(const engine::PointerEventData& e) override {
        Note("Scroll" + std::to_string(static_cast<int>(e.scrollDelta.y)));
    }

  private:
    void Note(const std::string& what) { m_Journal.push_back(GetNode().Name() + "." + what); }
    std::vector<std::string>& m_Journal;
};

// A headless engine with an overlay canvas whose units are layout pixels (1080 x 1920, origin at
// the bottom left), an event system, and helpers that press and drag at layout coordinates.
class WidgetTest : public EngineTest {
  protected:
    WidgetTest() : canvas(MakeCanvas("Canvas")) { engine::EventSystem::Ensure(); }

    engine::Node& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        engine::Node& node = ActiveScene().CreateNode(name);
        node.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
        node.AddComponent<engine::CanvasScaler>();
        return node;
    }

    // A node of `size` centred at `center` (screen units), anchored at its parent's lower left.
    static engine::Node& Place(engine::Node& parent, const std::string& name, engine::Vec2 center,
                               engine::Vec2 size) {
        engine::Node& node = parent.AddChild(name);
        node.SetAnchors({0, 0}, {0, 0});
        node.SetSizeDelta(size);
        node.SetAnchoredPosition(center);
        return node;
    }
    // The same with a solid image on it (a raycast target).
    static engine::Node& Box(engine::Node& parent, const std::string& name, engine::Vec2 center,
                             engine::Vec2 size) {
        engine::Node& node = Place(parent, name, center, size);
        node.AddComponent<engine::Image>();
        return node;
    }

    engine::InputInjector& Inject() { return Eng().Injector(); }
    // A press and release at one point within one frame.
    void Tap(engine::Vec2 at) {
        Inject().Press(at);
        Inject().Release(at);
        Step();
    }
    // Presses at `from`, moves to `to` over `frames` frames (one move each) and releases there.
    void DragAndRelease(engine::Vec2 from, engine::Vec2 to, int frames) {
        Inject().Press(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            Inject().Move(engine::Vec2::Lerp(from, to, static_cast<float>(i) / frames));
            Step();
        }
        Inject().Release(to);
        Step();
    }
    engine::EventSystem& Events() { return *engine::EventSystem::Current(); }

    std::vector<std::string> journal;
    engine::Node& canvas;
};

}  // namespace testing_support
