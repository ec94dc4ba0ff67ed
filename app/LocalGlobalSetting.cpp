#include "app/LocalGlobalSetting.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

namespace zentrapix {

std::string LocalGlobalSetting::EAMIL_FEEFBACE_DIR() {
    const char* configured = std::getenv("ZENTRAPIX_FEEDBACK_EMAIL");
    return configured && *configured ? configured : DEFAULT_FEEDBACK_EMAIL;
}

const std::map<int, int>& LocalGlobalSetting::defalutItems() {
    static const std::map<int, int> items{{0, 3}};
    return items;
}

float LocalGlobalSetting::AppScaleFactor() {
    // The cache belongs to the engine run that filled it: the handle to that run's app-lifetime root
    // turns null with it, and the next run computes its own (-1 means not computed yet).
    static float cached = -1;
    static engine::Handle<engine::Node> cachedFor;
    engine::Engine* engine = engine::Engine::TryInstance();
    if (!engine)
        return 1;
    engine::Node& run = engine->Scenes().PersistentScene().Root();
    if (cached < 0 || cachedFor.Get() != &run) {
        const engine::Device& device = engine->GetDevice();
        cached = std::min(device.ScreenWidth() / SCENE_WIDTH, device.ScreenHeight() / SCENE_HEIGHT);
        cachedFor = &run;
    }
    return cached;
}

}  // namespace zentrapix
