#pragma once

#include "ui/EventID.h"
#include "ui/EventParams.h"

namespace zentrapix {

// A pooled event of EventManager.
struct UIEvent {
    EventID m_eventID = EventID::None;
    EventParams m_eventParams;
    bool m_inUse = false;

    // Returns the event to the pool. The parameters stay until the next use overwrites them.
    void Clear() {
        m_eventID = EventID::None;
        m_inUse = false;
    }
};

}  // namespace zentrapix
