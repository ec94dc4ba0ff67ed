/*
 * Supplies the template instantiation that the header declares as extern.
 */
#include "ui/HUIEventManager.h"

namespace zentrapix {

template class UIEventManagerBase<enUIEventID, HUIEvent, stUIEventParams>;

}  // namespace zentrapix
