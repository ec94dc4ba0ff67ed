/*
 * Each accessor asks the current build settings for the key that bears its own name, at the time
 * of the call; nothing is cached here, so callers that need a stable value keep their own copy.
 */
#include "ads/ADDefine.h"

#include "app/BuildSettings.h"

namespace zentrapix {

std::string ADDefine::AD_APPID() {
    return BuildSettings::Current().Get("AD_APPID");
}
std::string ADDefine::AD_APPKEY() {
    return BuildSettings::Current().Get("AD_APPKEY");
}
std::string ADDefine::AD_UNIT_INT_NORMAL() {
    return BuildSettings::Current().Get("AD_UNIT_INT_NORMAL");
}
std::string ADDefine::AD_UNIT_REWARD() {
    return BuildSettings::Current().Get("AD_UNIT_REWARD");
}
std::string ADDefine::AD_UNIT_BANNER() {
    return BuildSettings::Current().Get("AD_UNIT_BANNER");
}
std::string ADDefine::AD_UNIT_SPLASH() {
    return BuildSettings::Current().Get("AD_UNIT_SPLASH");
}

}  // namespace zentrapix
