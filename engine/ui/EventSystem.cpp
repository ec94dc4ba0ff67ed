/*
 * Routes the frame's input events to handler components on UI nodes. Update hands the events in
 * order to Dispatch, which raycasts for pointer events and uses the selected node for keys and
 * text. A press records its receivers in m_Pointer, later moves and the release work from that
 * record, and CancelPress clears it. Handlers may change the selection or disable this system from
 * inside a callback, so the stored handles are read again after calls. Of several systems, just
 * the one that Current returns does any routing.
 */
#include "engine/ui/EventSystem.h"

#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
// Looks at root nodes only; an EventSystem deeper in the tree is not found.
EventSystem* FirstAmongRoots(const Scene& scene) {
    for (size_t i = 0; i < scene.RootCount(); ++i) {
        const Node* root = scene.RootAt(i);
        if (auto* system = root->GetComponent<EventSystem>(); system && system->IsActiveAndEnabled())
            return system;
    }
    return nullptr;
}

// The handler interfaces are not derived from Component, so this casts across to the object's
// Component side. It relies on the handler being a component.
template <class Handler>
Node* NodeOf(Handler* handler) {
    return handler ? &dynamic_cast<Component*>(handler)->GetNode() : nullptr;
}
}  // namespace

EventSystem* EventSystem::Current() {
    Engine* engine = Engine::TryInstance();
    if (!engine)
        return nullptr;
    if (EventSystem* system = FirstAmongRoots(engine->Scenes().PersistentScene()))
        return system;
    return FirstAmongRoots(engine->Scenes().ActiveScene());
}

// A new system goes into the persistent scene, which Current searches first, so it takes
// precedence over one in the active scene.
EventSystem& EventSystem::Ensure() {
    if (EventSystem* system = Current())
        return *system;
    return Engine::Instance()
        .Scenes()
        .PersistentScene()
        .CreateNode("EventSystem")
        .AddComponent<EventSystem>();
}

// An idle system stays enabled. Update asks Current again each frame, so this one takes over once
// the other is gone.
void EventSystem::OnEnable() {
    if (Current() != this)
        Log::Warning("Another EventSystem is already routing input; the one at " + GetNode().Path() +
                     " stays idle");
}

void EventSystem::OnDisable() {
    // Handlers may be going away with us (scene unload, shutdown): forget the press without calling them.
    CancelPress();
    m_Selected = nullptr;
}

void EventSystem::Update() {
    if (Current() != this)
        return;
    // The event list must be empty as well: a release delivered this frame may already read as not
    // held, and it still has to reach PointerUp.
    const Input& input = Engine::Instance().GetInput();
    // A release we never saw (lost outside the window) must not keep every later press out.
    if (m_Pressed && !input.PointerHeld() && input.EventsThisFrame().empty())
        CancelPress();
    for (const InputEvent& event : input.EventsThisFrame())
        Dispatch(event);
}

void EventSystem::Dispatch(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            PointerDown(event.position);
            break;
        case InputEvent::Type::PointerMove:
            PointerMove(event.position);
            break;
        case InputEvent::Type::PointerUp:
            PointerUp(event.position);
            break;
        case InputEvent::Type::Wheel:
            Scroll(event.position, event.wheel);
            break;
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::Text:
        case InputEvent::Type::Composition:
            KeyOrText(event);
            break;
        case InputEvent::Type::KeyUp:
            break;
    }
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screenPoint) const {
    return Engine::Instance().Ui().RaycastAll(screenPoint);
}

Node* EventSystem::ObjectUnderPoint(Vec2 screenPoint) const {
    const auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : &hits.front().graphic->GetNode();
}

// Looks at the front hit alone. A non-interactable graphic on top therefore blocks what lies
// behind it.
Node* EventSystem::InteractableTargetAt(Vec2 screenPoint) const {
    const auto hits = RaycastAll(screenPoint);
    if (hits.empty() || !hits.front().interactable)
        return nullptr;
    return &hits.front().graphic->GetNode();
}

bool EventSystem::IsPointerOverUi() const {
    return ObjectUnderPoint(Engine::Instance().GetInput().PointerPosition()) != nullptr;
}

void EventSystem::SetSelected(Node* node) {
    Node* previous = m_Selected.Get();
    if (node == previous)
        return;
    // Set first: a handler that selects something else from its callback wins.
    m_Selected = node;
    if (previous)
        if (auto* handler = HandlerOn<IDeselectHandler>(*previous))
            handler->OnDeselect();
    // Checked again because OnDeselect may have selected something else, in which case this node
    // must not be told it is selected.
    if (node && m_Selected.Get() == node)
        if (auto* handler = HandlerOn<ISelectHandler>(*node))
            handler->OnSelect();
}

void EventSystem::PointerDown(Vec2 position) {
    if (m_Pressed)
        return;  // one pointer at a time
    m_Pressed = true;
    m_EligibleForClick = true;
    // Starting from fresh data drops the handles and drag flag of the previous press.
    m_Pointer = PointerEventData{};
    m_Pointer.position = m_Pointer.pressPosition = position;
    Node* target = InteractableTargetAt(position);
    m_Pointer.hit = target;

    SetSelected(target ? NodeOf(FindHandler<ISelectHandler>(*target)) : nullptr);
    if (!target)
        return;
    // The press goes to the pointer-down handler, else to what would take the click.
    if (auto* down = FindHandler<IPointerDownHandler>(*target)) {
        // Stored before the call, so the handler sees itself as the press receiver in the event.
        m_Pointer.pointerPress = NodeOf(down);
        down->OnPointerDown(m_Pointer);
    } else {
        m_Pointer.pointerPress = NodeOf(FindHandler<IPointerClickHandler>(*target));
    }
    if (Node* drag = NodeOf(FindHandler<IDragHandler>(*target))) {
        m_Pointer.pointerDrag = drag;
        if (auto* init = HandlerOn<IInitializePotentialDragHandler>(*drag))
            init->OnInitializePotentialDrag(m_Pointer);
    }
}

void EventSystem::PointerMove(Vec2 position) {
    // Position is tracked without a press too, which keeps the next delta relative to the latest
    // event.
    m_Pointer.delta = position - m_Pointer.position;
    m_Pointer.position = position;
    if (!m_Pressed)
        return;
    Node* drag = m_Pointer.pointerDrag.Get();
    if (!drag)
        return;
    if (!m_Pointer.dragging) {
        // Measured from the press point, not from the last move, so slow drags add up. With a
        // threshold of 10, two moves of 6 in one direction reach 12 and start the drag.
        if ((position - m_Pointer.pressPosition).Length() < m_DragThreshold)
            return;
        m_Pointer.dragging = true;
        if (auto* begin = HandlerOn<IBeginDragHandler>(*drag))
            begin->OnBeginDrag(m_Pointer);
        // A drag taken by another node (a scroll view behind a button) cancels the press.
        if (Node* press = m_Pointer.pointerPress.Get(); press != drag) {
            // Cleared before OnPointerUp, so the real release does not send a second one. When one
            // node takes both press and drag, this branch is skipped and the release can still
            // click.
            m_Pointer.pointerPress = nullptr;
            m_EligibleForClick = false;
            if (press)
                if (auto* up = HandlerOn<IPointerUpHandler>(*press))
                    up->OnPointerUp(m_Pointer);
        }
    }
    // Read again because the callbacks above may have disabled this system, which clears the drag.
    // The move that starts a drag also delivers its first OnDrag.
    if (Node* still = m_Pointer.pointerDrag.Get())
        if (auto* handler = HandlerOn<IDragHandler>(*still))
            handler->OnDrag(m_Pointer);
}

void EventSystem::PointerUp(Vec2 position) {
    if (!m_Pressed)
        return;  // a release without a press we saw (it began before we existed)
    m_Pointer.delta = position - m_Pointer.position;
    m_Pointer.position = position;

    if (Node* press = m_Pointer.pointerPress.Get()) {
        if (auto* up = HandlerOn<IPointerUpHandler>(*press))
            up->OnPointerUp(m_Pointer);
        // Looked up after the release, which may undo a pressed look (a button shrunk while held
        // must still click when released near its edge).
        Node* target = InteractableTargetAt(position);
        m_Pointer.hit = target;
        // The handle is compared again because OnPointerUp may have ended the press. The click
        // handler is then searched from the node under the release, and must sit on the node that
        // took the press.
        if (m_EligibleForClick && target && m_Pointer.pointerPress.Get() == press) {
            auto* click = FindHandler<IPointerClickHandler>(*target);
            if (click && NodeOf(click) == press)
                click->OnPointerClick(m_Pointer);
        }
    }
    if (m_Pointer.dragging)
        if (Node* drag = m_Pointer.pointerDrag.Get())
            if (auto* end = HandlerOn<IEndDragHandler>(*drag))
                end->OnEndDrag(m_Pointer);
    // Comes last, since the callbacks above receive m_Pointer with the press and drag still
    // recorded.
    CancelPress();
}

void EventSystem::Scroll(Vec2 position, float amount) {
    const Vec2 previous = m_Pointer.position;
    m_Pointer.position = position;
    m_Pointer.delta = position - previous;
    Node* target = InteractableTargetAt(position);
    if (!target)
        return;
    if (auto* handler = FindHandler<IScrollHandler>(*target)) {
        // A copy carries the hit and wheel amount, so that a scroll during a press leaves the
        // press's own hit untouched.
        PointerEventData event = m_Pointer;
        event.hit = target;
        event.scrollDelta = {0, amount};
        handler->OnScroll(event);
    }
}

// With nothing selected, or no text handler found there, the event is dropped.
void EventSystem::KeyOrText(const InputEvent& event) {
    Node* selected = m_Selected.Get();
    auto* handler = selected ? HandlerOn<ITextInputHandler>(*selected) : nullptr;
    if (!handler)
        return;
    switch (event.type) {
        case InputEvent::Type::KeyDown:
            handler->OnKeyDown(event.key);
            break;
        case InputEvent::Type::Text:
            handler->OnTextInput(event.text);
            break;
        case InputEvent::Type::Composition:
            handler->OnComposition(event.text);
            break;
        default:
            break;
    }
}

// Calls no handlers, so it can run during teardown and be repeated harmlessly. Position and hit
// stay as they were until the next press resets them.
void EventSystem::CancelPress() {
    m_Pressed = false;
    m_EligibleForClick = false;
    m_Pointer.dragging = false;
    m_Pointer.pointerPress = nullptr;
    m_Pointer.pointerDrag = nullptr;
}

}  // namespace engine
