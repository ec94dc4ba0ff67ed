/*
 * Opens an SDL window and turns SDL's event queue into calls on the engine. The constructor starts
 * the video system, opens the window and switches text input on; if either of the first two steps
 * fails, it logs the reason and leaves the handle null, which IsOpen reports. PumpEvents then
 * drains the queue: pointer positions go through ToLayout and keys through MapKey into the
 * engine's Input, while quit and background changes go to the engine at once.
 */
#include "engine/platform/PlatformWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/app/Log.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {
constexpr float kLayoutWidth = 1080;
constexpr float kLayoutHeight = 1920;

// Works on keycodes, not physical key positions, so the letters follow the user's keyboard layout.
// Android's back button counts as Escape and the keypad's Enter as Return. PumpEvents drops
// whatever maps to Unknown.
Key MapKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_a:
            return Key::A;
        case SDLK_d:
            return Key::D;
        case SDLK_w:
            return Key::W;
        case SDLK_s:
            return Key::S;
        case SDLK_F12:
            return Key::F12;
        default:
            return Key::Unknown;
    }
}
}  // namespace

bool PlatformWindow::DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as missing; either display system is enough.
    return (x11 && *x11) || (wayland && *wayland);
}

PlatformWindow::PlatformWindow(Engine& engine, int width, int height, const std::string& title)
    : m_Engine(engine) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
        return;
    }
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Window) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return;
    }
    // SDL sends SDL_TEXTINPUT and SDL_TEXTEDITING only while text input is on, and PumpEvents
    // relies on both.
    SDL_StartTextInput();
}

PlatformWindow::~PlatformWindow() {
    // The window must go before the video system it belongs to is shut down. It is null when the
    // constructor gave up early.
    if (m_Window)
        SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 PlatformWindow::ToLayout(int x, int y) const {
    int w = 0, h = 0;
    // The window size is in the same units as SDL's mouse positions, which on a high-DPI display
    // can differ from the pixels drawn.
    SDL_GetWindowSize(m_Window, &w, &h);
    // The smaller ratio lets the whole layout fit, with bars filling the rest. In a 1920 x 1080
    // window the scale is 0.5625, offX is 656.25 and offY is 0, so the point (960, 540) becomes
    // (540, 960), the layout's middle.
    const float scale = std::min(w / kLayoutWidth, h / kLayoutHeight);
    // A window without width or height gives the origin instead of a division by zero.
    if (scale <= 0)
        return {};
    const float offX = (w - kLayoutWidth * scale) / 2, offY = (h - kLayoutHeight * scale) / 2;
    // SDL counts y downward from the top, so it is subtracted from the layout height. Points on
    // the bars are not clamped and fall outside the layout's range.
    return {(x - offX) / scale, kLayoutHeight - (y - offY) / scale};
}

void PlatformWindow::PumpEvents() {
    Input& input = m_Engine.GetInput();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                m_Engine.App().Quit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    // One user action can raise several of these, such as minimizing and losing
                    // focus, so NotifyBackground may get the same value more than once in a row.
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        m_Engine.NotifyBackground(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        m_Engine.NotifyBackground(false);
                        break;
                    // SDL also sends SDL_QUIT when the last window closes, so Quit can be called
                    // twice for one click.
                    case SDL_WINDOWEVENT_CLOSE:
                        m_Engine.App().Quit();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.Queue(
                        InputEvent::Pointer(InputEvent::Type::PointerDown, ToLayout(e.button.x, e.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.Queue(
                        InputEvent::Pointer(InputEvent::Type::PointerUp, ToLayout(e.button.x, e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                input.Queue(
                    InputEvent::Pointer(InputEvent::Type::PointerMove, ToLayout(e.motion.x, e.motion.y)));
                break;
            case SDL_MOUSEWHEEL: {
                // The pointer's position is asked for separately, since only the scroll amount is
                // taken from the event; preciseY keeps the fractions of a step that touchpads
                // send.
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                input.Queue(InputEvent::WheelAt(ToLayout(mx, my), e.wheel.preciseY));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key gives one KeyDown and one KeyUp, and a held Ctrl+V pastes once.
                // Repeated characters still arrive through SDL_TEXTINPUT.
                if (e.key.repeat)
                    break;
                // Ctrl+V pastes the clipboard as typed text.
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL)) {
                    // SDL hands over ownership of the clipboard string, which has to be released
                    // with SDL_free.
                    if (char* clip = SDL_GetClipboardText()) {
                        input.Queue(InputEvent::TextEvent(InputEvent::Type::Text, clip));
                        SDL_free(clip);
                    }
                    break;
                }
                const Key key = MapKey(e.key.keysym.sym);
                if (key != Key::Unknown)
                    input.Queue(InputEvent::KeyEvent(
                        e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, key));
                break;
            }
            case SDL_TEXTINPUT:
                input.Queue(InputEvent::TextEvent(InputEvent::Type::Text, e.text.text));
                break;
            // Text an input method is still composing; once the user accepts it, it arrives as
            // SDL_TEXTINPUT.
            case SDL_TEXTEDITING:
                input.Queue(InputEvent::TextEvent(InputEvent::Type::Composition, e.edit.text));
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
