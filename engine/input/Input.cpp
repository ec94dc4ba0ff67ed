/*
 * Turns queued events into the state that the game reads for one frame. Queue may run on another
 * thread, so the lock covers the queue and the swap, and the events are then replayed in order
 * without it. Held keys, the pointer and the composition carry over between frames, while presses,
 * releases, wheel and text start afresh.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::Queue(InputEvent event) {
    std::lock_guard lock(m_Mutex);
    m_Queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    {
        std::lock_guard lock(m_Mutex);
        m_Events.clear();
        m_Events.swap(m_Queue);
    }
    m_PressedThisFrame = m_ReleasedThisFrame = false;
    m_Wheel = 0;
    m_Text.clear();
    m_Down.fill(false);
    m_Up.fill(false);
    for (const InputEvent& e : m_Events) {
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                m_Pointer = e.position;
                // A press and release in one frame set both frame flags, though the pointer ends
                // up not held.
                m_PointerHeld = m_PressedThisFrame = true;
                break;
            case InputEvent::Type::PointerMove:
                m_Pointer = e.position;
                break;
            case InputEvent::Type::PointerUp:
                m_Pointer = e.position;
                m_PointerHeld = false;
                m_ReleasedThisFrame = true;
                break;
            case InputEvent::Type::Wheel:
                m_Pointer = e.position;
                m_Wheel += e.wheel;
                break;
            case InputEvent::Type::KeyDown:
                // Repeated key-downs while a key is held don't count as new presses.
                if (!m_Held[Index(e.key)])
                    m_Down[Index(e.key)] = true;
                m_Held[Index(e.key)] = true;
                break;
            case InputEvent::Type::KeyUp:
                m_Held[Index(e.key)] = false;
                m_Up[Index(e.key)] = true;
                break;
            case InputEvent::Type::Text:
                m_Text += e.text;
                // Committed text ends the composition it came from.
                m_Composition.clear();
                break;
            case InputEvent::Type::Composition:
                m_Composition = e.text;
                break;
        }
    }
}

}  // namespace engine
