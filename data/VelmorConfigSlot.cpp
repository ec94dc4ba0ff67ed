#include "data/VelmorConfigSlot.h"

#include "data/VelmorConfig.h"

namespace zentrapix {

void VelmorConfigSlot::Init(std::function<void()> complete) {
    if (VelmorConfig* config = VelmorConfig::Instance()) {
        config->Init(std::move(complete));
        return;
    }
    // Quitting: no service to load with, and the caller must still hear that the load ended.
    if (complete)
        complete();
}

}  // namespace zentrapix
