#pragma once

#include "app/Singleton.h"
#include "ui/HUIEvent.h"
#include "ui/UIEventManagerBase.h"
#include "ui/enUIEventID.h"
#include "ui/stUIEventParams.h"

namespace zentrapix {

// The twin of EventManager over its own ids, events and parameters. Made on first use.
class HUIEventManager : public UIEventManagerBase<enUIEventID, HUIEvent, stUIEventParams>,
                        public Singleton<HUIEventManager> {
  public:
    HUIEventManager() = default;
};

extern template class UIEventManagerBase<enUIEventID, HUIEvent, stUIEventParams>;

}  // namespace zentrapix
