#pragma once

#include "app/Singleton.h"
#include "ui/EventID.h"
#include "ui/EventParams.h"
#include "ui/UIEvent.h"
#include "ui/UIEventManagerBase.h"

namespace zentrapix {

using OnUIEventHandler = Delegate<const UIEvent&>;

// Announcements between views by event id (the view stack's cut-out updates), with pooled events.
// Made by the launch sequence (Create()).
class EventManager : public UIEventManagerBase<EventID, UIEvent, EventParams>,
                     public Singleton<EventManager> {
  public:
    EventManager() = default;
};

extern template class UIEventManagerBase<EventID, UIEvent, EventParams>;

}  // namespace zentrapix
