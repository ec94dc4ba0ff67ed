#pragma once

#include <string>

namespace zentrapix {

// The ad SDK's ids. The application id and key and the unit ids are build settings (keys of the same
// names in Settings/build.json); the native keys are fixed names the host plugin maps to its own
// native placements.
struct ADDefine {
    static std::string AD_APPID();
    static std::string AD_APPKEY();
    static std::string AD_UNIT_INT_NORMAL();
    // The app-resume interstitial shares the normal interstitial's unit.
    static std::string AD_UNIT_INT_RESUME() { return AD_UNIT_INT_NORMAL(); }
    static std::string AD_UNIT_REWARD();
    static std::string AD_UNIT_BANNER();
    // Not shown by the game.
    static std::string AD_UNIT_SPLASH();

    static constexpr char AD_UNIT_NATIVE_CARD[] = "AD_UNIT_NATIVE_CARD";
    static constexpr char AD_UNIT_NATIVE_BANNER[] = "AD_UNIT_NATIVE_BANNER";
    static constexpr char AD_UNIT_NATIVE_FULL[] = "AD_UNIT_NATIVE_FULL";
    // The layout of the full-screen native ad.
    static constexpr char FULL_LAYOUT_TYPE[] = "type1";
};

}  // namespace zentrapix
