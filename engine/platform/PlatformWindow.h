#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector.h"

struct SDL_Window;

namespace engine {

class Engine;

// The desktop window: a portrait window showing the 1080 x 1920 layout scaled and letterboxed.
// Turns SDL events into input, background/foreground and quit for the engine.
class PlatformWindow {
  public:
    static bool DisplayAvailable();

    PlatformWindow(Engine& engine, int width, int height, const std::string& title);
    ~PlatformWindow();
    PlatformWindow(const PlatformWindow&) = delete;
    PlatformWindow& operator=(const PlatformWindow&) = delete;

    bool IsOpen() const { return m_Window != nullptr; }
    SDL_Window* Handle() const { return m_Window; }
    // Reads the pending SDL events; the engine calls it at the start of each frame.
    void PumpEvents();
    // Window pixels -> layout units (origin bottom left).
    Vec2 ToLayout(int x, int y) const;

  private:
    Engine& m_Engine;
    SDL_Window* m_Window = nullptr;
};

}  // namespace engine
