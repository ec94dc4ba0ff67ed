#pragma once

#include <filesystem>
#include <string>

#include "data/IDeviceHelper.h"

namespace zentrapix {

// The device helper of a Linux desktop: reads the network adapters that the kernel lists under
// /sys/class/net (a different folder in tests).
class DesktopDeviceHelper : public IDeviceHelper {
  public:
    explicit DesktopDeviceHelper(std::filesystem::path netFolder = "/sys/class/net")
        : m_NetFolder(std::move(netFolder)) {}

    // The address of the first adapter by name that has a real one (loopback and all-zero
    // addresses skipped), so the answer is stable across runs; empty when there is none.
    std::string GetMacAddress() override;

  private:
    std::filesystem::path m_NetFolder;
};

}  // namespace zentrapix
