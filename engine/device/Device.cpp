/*
 * Simulates the phone the game runs on, with its screen taken from a preset table, an install id
 * kept in a file, and vibration. The constructor starts on the first preset and SelectPreset
 * copies another over it.
 */
#include "engine/device/Device.h"

#include <fstream>
#include <random>

#include "engine/app/Log.h"

namespace engine {

Device::Device() : m_Preset(Presets().front()) {}

// In notch126 the safe area starts at 102 and is 2208 high, so it ends at 2310, which is 126 below
// the 2436 top.
const std::vector<DevicePreset>& Device::Presets() {
    // Safe areas are in pixels from the bottom left; the top inset is the cut-out's height.
    static const std::vector<DevicePreset> presets = {
        {"default", "Desktop 1080x1920", 1080, 1920, {0, 0, 1080, 1920}},
        {"tablet", "Desktop 1536x2048", 1536, 2048, {0, 0, 1536, 2048}},
        {"notch80", "Phone with an 80 px cut-out", 1080, 2340, {0, 0, 1080, 2260}},
        {"notch100", "Phone with a 100 px cut-out", 1080, 2400, {0, 0, 1080, 2300}},
        {"notch126", "Phone with a 126 px cut-out", 1125, 2436, {0, 102, 1125, 2208}},
        {"notch88", "Phone with an 88 px cut-out", 828, 1792, {0, 68, 828, 1636}},
        {"notch132", "Phone with a 132 px cut-out", 1242, 2688, {0, 102, 1242, 2454}},
    };
    return presets;
}

bool Device::SelectPreset(const std::string& name) {
    for (const auto& p : Presets()) {
        if (p.name == name) {
            m_Preset = p;
            return true;
        }
    }
    return false;
}

void Device::LoadUniqueId(const std::string& dataFolder) {
    const std::string path = dataFolder + "/device_id";
    // A missing file or a first line that is not 32 characters long leads to a new id.
    if (std::ifstream in(path); in && std::getline(in, m_UniqueId) && m_UniqueId.size() == 32)
        return;
    std::random_device entropy;
    std::mt19937_64 rng((static_cast<uint64_t>(entropy()) << 32) ^ entropy());
    static const char* hex = "0123456789abcdef";
    m_UniqueId.clear();
    for (int i = 0; i < 32; ++i)
        m_UniqueId += hex[rng() & 15];
    // If the file can't be opened, the id still holds for this run.
    if (std::ofstream out(path); out)
        out << m_UniqueId << '\n';
}

void Device::Vibrate(int milliseconds) {
    ++m_Vibrations;
    // The log line appears only when no hook is set or the hook returns false.
    if (m_Rumble && m_Rumble(milliseconds))
        return;
    Log::Info("Vibrate " + std::to_string(milliseconds) + " ms");
}

}  // namespace engine
