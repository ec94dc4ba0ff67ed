#pragma once

#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/input/Key.h"

namespace engine {

// One input event, in the order it happened. Pointer positions are in layout units
// (1080 x 1920, origin at the bottom left, y up).
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Composition };
    Type type;
    Vec2 position{};
    Key key = Key::Unknown;
    float wheel = 0;
    std::string text;

    static InputEvent Pointer(Type type, Vec2 at) { return {type, at, Key::Unknown, 0, {}}; }
    static InputEvent KeyEvent(Type type, Key key) { return {type, {}, key, 0, {}}; }
    static InputEvent WheelAt(Vec2 at, float amount) { return {Type::Wheel, at, Key::Unknown, amount, {}}; }
    static InputEvent TextEvent(Type type, std::string text) {
        return {type, {}, Key::Unknown, 0, std::move(text)};
    }
};

// One pointer (the mouse is the touch), keys and text. Events are queued by the platform layer or
// the injector and become visible at the start of the next frame.
class Input {
  public:
    Vec2 PointerPosition() const { return m_Pointer; }
    bool PointerHeld() const { return m_PointerHeld; }
    bool PointerPressedThisFrame() const { return m_PressedThisFrame; }
    bool PointerReleasedThisFrame() const { return m_ReleasedThisFrame; }
    bool GetKey(Key key) const { return m_Held[Index(key)]; }
    bool GetKeyDown(Key key) const { return m_Down[Index(key)]; }
    bool GetKeyUp(Key key) const { return m_Up[Index(key)]; }
    // Whoever acts on a key press takes it: later readers this frame no longer see it pressed.
    void UseKeyDown(Key key) { m_Down[Index(key)] = false; }
    // Text typed this frame (UTF-8), and the IME's composition in progress.
    const std::string& TextThisFrame() const { return m_Text; }
    const std::string& Composition() const { return m_Composition; }
    float WheelThisFrame() const { return m_Wheel; }
    const std::vector<InputEvent>& EventsThisFrame() const { return m_Events; }

    // Thread-safe; takes effect at the next BeginFrame.
    void Queue(InputEvent event);
    // Frame loop: makes the queued events current.
    void BeginFrame();

  private:
    static size_t Index(Key key) { return static_cast<size_t>(key); }

    std::mutex m_Mutex;
    std::vector<InputEvent> m_Queue;
    std::vector<InputEvent> m_Events;
    Vec2 m_Pointer{};
    bool m_PointerHeld = false;
    bool m_PressedThisFrame = false;
    bool m_ReleasedThisFrame = false;
    float m_Wheel = 0;
    std::string m_Text;
    std::string m_Composition;
    std::array<bool, static_cast<size_t>(Key::Count)> m_Held{};
    std::array<bool, static_cast<size_t>(Key::Count)> m_Down{};
    std::array<bool, static_cast<size_t>(Key::Count)> m_Up{};
};

// Presses, drags and keys for tests and scripted sessions, in layout coordinates.
class InputInjector {
  public:
    explicit InputInjector(Input& input) : m_Input(input) {}
    void Press(Vec2 at) { m_Input.Queue(InputEvent::Pointer(InputEvent::Type::PointerDown, at)); }
    void Move(Vec2 to) { m_Input.Queue(InputEvent::Pointer(InputEvent::Type::PointerMove, to)); }
    void Release(Vec2 at) { m_Input.Queue(InputEvent::Pointer(InputEvent::Type::PointerUp, at)); }
    void Wheel(Vec2 at, float amount) { m_Input.Queue(InputEvent::WheelAt(at, amount)); }
    void KeyDown(Key key) { m_Input.Queue(InputEvent::KeyEvent(InputEvent::Type::KeyDown, key)); }
    void KeyUp(Key key) { m_Input.Queue(InputEvent::KeyEvent(InputEvent::Type::KeyUp, key)); }
    // A key press and release in the same frame.
    void Tap(Key key) {
        KeyDown(key);
        KeyUp(key);
    }
    void Type(std::string text) {
        m_Input.Queue(InputEvent::TextEvent(InputEvent::Type::Text, std::move(text)));
    }

  private:
    Input& m_Input;
};

}  // namespace engine
