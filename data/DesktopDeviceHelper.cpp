/*
 * Picks a network adapter's hardware address by reading the "address" file in each adapter's
 * folder.
 */
#include "data/DesktopDeviceHelper.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace zentrapix {

std::string DesktopDeviceHelper::GetMacAddress() {
    std::error_code error;
    std::vector<std::filesystem::path> adapters;
    // With the error code, a missing or unreadable folder gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(m_NetFolder, error))
        adapters.push_back(entry.path());
    std::sort(adapters.begin(), adapters.end());
    for (const auto& adapter : adapters) {
        if (adapter.filename() == "lo")
            continue;
        std::ifstream in(adapter / "address");
        std::string address;
        if (!std::getline(in, address))
            continue;
        // For a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole text is erased.
        address.erase(address.find_last_not_of(" \t\r\n") + 1);
        if (!address.empty() && address.find_first_not_of("0:") != std::string::npos)
            return address;
    }
    return {};
}

}  // namespace zentrapix
