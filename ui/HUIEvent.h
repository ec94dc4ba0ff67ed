#pragma once

#include "ui/enUIEventID.h"
#include "ui/stUIEventParams.h"

namespace zentrapix {

// A pooled event of HUIEventManager.
struct HUIEvent {
    enUIEventID m_eventID = enUIEventID::None;
    stUIEventParams m_eventParams;
    bool m_inUse = false;

    // Returns the event to the pool. The parameters stay until the next use overwrites them.
    void Clear() {
        m_eventID = enUIEventID::None;
        m_inUse = false;
    }
};

}  // namespace zentrapix
