/*
 * Holds the explicit instantiation that the header's extern declaration promises to other files.
 */
#include "ui/EventManager.h"

namespace zentrapix {

template class UIEventManagerBase<EventID, UIEvent, EventParams>;

}  // namespace zentrapix
