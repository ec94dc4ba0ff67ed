/*
 * Looks up a channel's build settings and warns about the ones that are empty.
 */
#include "analytics/ChannelSettings.h"

#include <string>

#include "app/BuildSettings.h"
#include "engine/app/Log.h"

namespace zentrapix::ThirdInnerSdk {

void WarnIfUnset(std::string_view channel, std::initializer_list<std::string_view> keys) {
    const BuildSettings& settings = BuildSettings::Current();
    // Each empty key gets its own warning, so two unset keys give two log lines.
    for (std::string_view key : keys)
        if (settings.Get(key).empty())
            engine::Log::Warning(std::string(channel) + ": the build setting " + std::string(key) +
                                 " is not set");
}

}  // namespace zentrapix::ThirdInnerSdk
