#pragma once

#include <string>
#include <vector>

#include "engine/core/Affine2D.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// A phone to simulate: its screen in pixels and the safe area (origin bottom left) that its
// cut-out and rounded corners leave.
struct DevicePreset {
    std::string name;
    std::string model;
    int width = 1080;
    int height = 1920;
    Rect safeArea{0, 0, 1080, 1920};
};

class Device {
  public:
    Device();

    // Stable for this data folder: made once and kept in <data-dir>/device_id.
    const std::string& UniqueId() const { return m_UniqueId; }
    void LoadUniqueId(const std::string& dataFolder);
    const std::string& Model() const { return m_Preset.model; }

    NetworkReachability Reachability() const { return m_Reachability; }
    void SetReachability(NetworkReachability r) { m_Reachability = r; }

    int ScreenWidth() const { return m_Preset.width; }
    int ScreenHeight() const { return m_Preset.height; }
    Rect SafeArea() const { return m_Preset.safeArea; }
    const DevicePreset& Preset() const { return m_Preset; }
    // False for an unknown name (the current preset stays).
    bool SelectPreset(const std::string& name);
    static const std::vector<DevicePreset>& Presets();

    // A short pulse. Uses the platform's rumble when one is present, else it is logged; counted for tests.
    void Vibrate(int milliseconds = 40);
    int VibrationCount() const { return m_Vibrations; }
    using RumbleHook = bool (*)(int milliseconds);
    void SetRumble(RumbleHook hook) { m_Rumble = hook; }

  private:
    std::string m_UniqueId;
    DevicePreset m_Preset;
    NetworkReachability m_Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int m_Vibrations = 0;
    RumbleHook m_Rumble = nullptr;
};

}  // namespace engine
