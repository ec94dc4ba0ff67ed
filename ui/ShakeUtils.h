#pragma once

#include <functional>
#include <limits>
#include <string_view>

#include "app/ObjectSingleton.h"
#include "engine/tween/Tween.h"
#include "ui/SdlRumble.h"

namespace zentrapix {

// Device vibration and haptic pulses, behind the settings dialog's vibration switch (kept in the
// engine's settings store under KEY_SHAKE_SWITCH, 1 = on).
//
// Every pulse goes to the engine's device (which counts it). While this object lives it is the
// device's rumble: an SDL rumble where a game pad or haptic device has one, and otherwise a short
// shake of the screen (the cameras' viewports), so that a desktop player still feels the beat.
class ShakeUtils : public ObjectSingleton<ShakeUtils> {
  public:
    static constexpr std::string_view TypeName() { return "ShakeUtils"; }
    static constexpr char KEY_SHAKE_SWITCH[] = "KEY_SHAKE_SWITCH";
    // A continuous vibration is a pulse of this length every this many seconds.
    static constexpr float PER_SHAKE_TIME = 0.5f;
    static constexpr int kLightImpactMs = 20;
    static constexpr int kFailurePulses = 3;
    static constexpr int kFailurePulseMs = 60;
    static constexpr double kFailurePulseGap = 0.12;
    // The screen shake that stands in for a missing rumble.
    static constexpr float kScreenShakePixels = 12;
    static constexpr float kScreenShakeMinSeconds = 0.08f;
    static constexpr float kScreenShakeMaxSeconds = 0.3f;

    bool IsEnable() const { return isEnable; }
    // Also stores the switch; turning it off ends a running vibration.
    void SetEnable(bool enable);

    // When enabled: a light-impact pulse.
    void ShakeSuccess();
    // When enabled: the failure pattern, three short pulses.
    void ShakeFaild();
    // When enabled: vibrate for one second.
    void Shake();
    // Gets the rumble devices ready (the first pulse does it otherwise).
    void Init();

    // Replaces the SDL rumble: takes a pulse's length, true when a device felt it (tests).
    using Rumble = std::function<bool(int milliseconds)>;
    void SetRumble(Rumble rumble) { m_Rumble = std::move(rumble); }

    // Seconds of continuous vibration left; -1 for none.
    float shakeTotalTime = -1;
    // Real time of the last pulse of a continuous vibration.
    double shakeStartTime = -std::numeric_limits<double>::infinity();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // The device's rumble hook while this object lives.
    static bool DeviceRumble(int milliseconds);
    bool RumbleOrShakeScreen(int milliseconds);
    // False when there is no camera to shake.
    bool ShakeScreen(int milliseconds);
    static void Vibrate(int milliseconds);

    bool isEnable = true;
    Rumble m_Rumble;
    SdlRumble m_SdlRumble;
    engine::Tween m_ScreenShake;
};

}  // namespace zentrapix
