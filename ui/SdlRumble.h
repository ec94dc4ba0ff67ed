#pragma once

#include <memory>

namespace zentrapix {

// The desktop's vibration: SDL rumble on every game pad or haptic device that has it. SDL's device
// systems are started only in a program that shows a window, so headless runs and tests never
// touch the machine's devices. Main thread only.
class SdlRumble {
  public:
    SdlRumble();
    ~SdlRumble();
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

    // Starts SDL's joystick and haptic systems once, if a window is up; true when they run.
    bool Open();
    // Rumbles every device that can for `milliseconds`; false when none can (or none is plugged in).
    bool Play(int milliseconds);

  private:
    struct Devices;  // the open SDL devices, kept out of this header
    std::unique_ptr<Devices> m_Devices;
    bool m_Tried = false;
};

}  // namespace zentrapix
