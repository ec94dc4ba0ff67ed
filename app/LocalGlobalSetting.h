#pragma once

#include <map>
#include <string>

#include "engine/routine/Routine.h"

namespace zentrapix {

// App-wide constants.
struct LocalGlobalSetting {
    // Scenes.
    static constexpr char SCENE_LAUNCHER[] = "GameLauncher";
    static constexpr char SCENE_HOME[] = "Home";
    static constexpr char SCENE_MAIN[] = "Main";

    // Home entered from the launch asks for an interstitial from this many app starts on: the largest
    // 32-bit value, so in practice never.
    static constexpr int INT_AD_APP_START_CNT = 2147483647;

    // The reference resolution of the portrait layout.
    static constexpr float SCENE_WIDTH = 1080.0f;
    static constexpr float SCENE_HEIGHT = 1920.0f;

    // The render layer and sorting layer of visible views.
    static constexpr char LAYER_FORWARD_UI[] = "ForwardUI";

    // The one shared wait of routines that wait a frame: co_await LocalGlobalSetting::Wait1FPS.
    static constexpr engine::EndOfFrame Wait1FPS{};

    // Where players' feedback goes: a setting of the build, ZENTRAPIX_FEEDBACK_EMAIL in the
    // environment, else a placeholder address.
    static std::string EAMIL_FEEFBACE_DIR();
    static constexpr char DEFAULT_FEEDBACK_EMAIL[] = "feedback@zentrapix.example";

    // Default item counts by ItemType value: item 0 (Magnetic) starts at 3.
    static const std::map<int, int>& defalutItems();

    // The screen's scale against the reference layout, read once per engine run: the smaller of the
    // width and height ratios, so the layout fits the screen; 1 without an engine.
    static float AppScaleFactor();

    // Declared for completeness; nothing in the app is steered by them.
    static constexpr bool IS_GAME_DEBUG = false;
    static constexpr bool IS_DEBUG_AUTO_RUNTIME = false;
    static constexpr int RATE_APP_START_CNT = 3;
    static constexpr int APP_RATE_WEEK_PARAMT = 3;
    static constexpr int APP_RATE_UNLOCK_PARAMT = 7;
    static constexpr char SCENE_LOADING[] = "Loading";
    static constexpr char DIALOG_UI[] = "DialogUI";
};

}  // namespace zentrapix
