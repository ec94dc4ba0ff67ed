#pragma once

namespace engine {

// The keys the game reads. Escape is the phone's back key.
enum class Key {
    Unknown,
    Escape,
    Left,
    Right,
    Up,
    Down,
    Space,
    Return,
    Backspace,
    Delete,
    Home,
    End,
    Tab,
    A,
    D,
    W,
    S,
    F12,
    Count
};

}  // namespace engine
