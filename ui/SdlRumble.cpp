/*
 * Rumbles every suitable game pad and haptic device through SDL. The first Play with a positive
 * length starts the SDL subsystems through Open and creates Devices, which owns the open handles;
 * each Play then brings the list of pads up to date before it starts the motors. Haptic devices
 * are listed once, when Devices is created.
 */
#include "ui/SdlRumble.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Log.h"

namespace zentrapix {

namespace {

// 0xC000 of 0xFFFF is about 75 %, the same share as kHapticStrength.
constexpr Uint16 kMotorStrength = 0xC000;  // of 0xFFFF, on both motors
constexpr float kHapticStrength = 0.75f;
constexpr Uint32 kSubsystems = SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC;

struct JoystickCloser {
    void operator()(SDL_Joystick* joystick) const { SDL_JoystickClose(joystick); }
};
struct HapticCloser {
    void operator()(SDL_Haptic* haptic) const { SDL_HapticClose(haptic); }
};

}  // namespace

struct SdlRumble::Devices {
    std::vector<std::unique_ptr<SDL_Joystick, JoystickCloser>> joysticks;
    // Haptic devices that are not joysticks (those rumble as joysticks).
    std::vector<std::unique_ptr<SDL_Haptic, HapticCloser>> haptics;

    Devices() {
        for (int i = 0; i < SDL_NumHaptics(); ++i) {
            std::unique_ptr<SDL_Haptic, HapticCloser> haptic(SDL_HapticOpen(i));
            // A device is kept only once its rumble is initialised, which SDL requires before
            // SDL_HapticRumblePlay.
            if (haptic && SDL_HapticRumbleSupported(haptic.get()) == SDL_TRUE &&
                SDL_HapticRumbleInit(haptic.get()) == 0)
                haptics.push_back(std::move(haptic));
        }
    }
    ~Devices() {
        // The handles must be closed before their subsystems quit; left to the members' own
        // destructors, they would be closed afterwards.
        joysticks.clear();
        haptics.clear();
        SDL_QuitSubSystem(kSubsystems);
    }

    // Opens the game pads plugged in since the last call and forgets the ones pulled out.
    void RefreshJoysticks() {
        std::erase_if(joysticks,
                      [](const auto& joystick) { return !SDL_JoystickGetAttached(joystick.get()); });
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            // Device indices shift as pads come and go, so an open pad is recognised by its
            // instance ID.
            const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
            const bool open = std::any_of(joysticks.begin(), joysticks.end(), [id](const auto& joystick) {
                return SDL_JoystickInstanceID(joystick.get()) == id;
            });
            if (open)
                continue;
            std::unique_ptr<SDL_Joystick, JoystickCloser> joystick(SDL_JoystickOpen(i));
            if (joystick && SDL_JoystickHasRumble(joystick.get()) == SDL_TRUE)
                joysticks.push_back(std::move(joystick));
        }
    }
};

// Defined here because the unique_ptr needs the complete Devices type to delete it.
SdlRumble::SdlRumble() = default;
SdlRumble::~SdlRumble() = default;

bool SdlRumble::Open() {
    if (m_Tried)
        return m_Devices != nullptr;
    // Set before the checks, so a failed attempt also counts and later calls return false without
    // trying again.
    m_Tried = true;
    // Only beside a window: its event pump is what tells SDL about devices coming and going.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return false;
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        engine::Log::Warning(std::string("No rumble: cannot start SDL's joystick and haptic systems: ") +
                             SDL_GetError());
        return false;
    }
    m_Devices = std::make_unique<Devices>();
    return true;
}

bool SdlRumble::Play(int milliseconds) {
    if (milliseconds <= 0 || !Open())
        return false;
    m_Devices->RefreshJoysticks();
    const auto length = static_cast<Uint32>(milliseconds);
    bool rumbled = false;
    // The |= evaluates each call, so one success does not stop the remaining devices from being
    // started.
    for (const auto& joystick : m_Devices->joysticks)
        rumbled |= SDL_JoystickRumble(joystick.get(), kMotorStrength, kMotorStrength, length) == 0;
    for (const auto& haptic : m_Devices->haptics)
        rumbled |= SDL_HapticRumblePlay(haptic.get(), kHapticStrength, length) == 0;
    return rumbled;
}

}  // namespace zentrapix
