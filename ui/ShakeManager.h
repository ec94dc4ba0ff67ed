#pragma once

#include <string_view>

#include "app/ServiceSingleton.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace zentrapix {

// Shakes its own object on screen (the board, where a scene places it with its settings) and gives a
// light haptic pulse with it. Made empty it only pulses: no time, no strength.
class ShakeManager : public ServiceSingleton<ShakeManager> {
  public:
    static constexpr std::string_view TypeName() { return "ShakeManager"; }
    static constexpr int kVibrato = 10;
    static constexpr float kRandomness = 90;

    // ScreenShake, then ShakeUtils::ShakeSuccess.
    void DoShake();
    // Shakes the object's local position for m_ShakeTime seconds, up to m_ShakeValue along each axis
    // of the screen (z is not used), fading out; then puts it back at m_DefPos. A new shake replaces
    // one still running.
    void ScreenShake();

    float m_ShakeTime = 0;
    engine::Vec3 m_ShakeValue{};
    // The object's local position when the manager woke.
    engine::Vec3 m_DefPos{};

  protected:
    void onAwake() override;

  private:
    engine::Tween m_Shake;
};

}  // namespace zentrapix
