#pragma once

#include <string>

namespace zentrapix {

// The host's device helper: facts about the phone that only platform code can read. Android builds
// answer through the app's host plugin; the desktop build reads the machine (DesktopDeviceHelper).
class IDeviceHelper {
  public:
    virtual ~IDeviceHelper() = default;

    // The hardware address of the device's network adapter as the platform reports it
    // ("aa:bb:cc:dd:ee:ff"); empty when there is none. May throw when the platform call fails.
    virtual std::string GetMacAddress() = 0;
};

}  // namespace zentrapix
