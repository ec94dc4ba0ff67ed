#pragma once

#include <any>
#include <cstddef>

#include "ui/Delegate.h"
#include "ui/MessageKey.h"

namespace zentrapix {

// A listener of the bus: takes the payload (or nothing, or the payload's value type, see Delegate).
using MessageListener = Delegate<const std::any&>;

// The app's message bus: subsystems that must not know each other meet here. A key (an enum value,
// see MessageKey) maps to a chain of listeners, each called with the one payload of the message. An
// empty payload, or a null record pointer, is how a sender reports a failure.
//
// Main thread only. Listeners run in the order they were added; a listener added twice runs twice.
// While a message is being sent, listeners added to its chain wait for the next message and listeners
// removed from it are not called any more. An exception from a listener is not caught: it stops the
// chain and reaches the sender.
class Message {
  public:
    static void Send(MessageKey key, std::any payload = {});
    static void AddListener(MessageKey key, MessageListener listener);
    // Removes the last registration equal to `listener`; an emptied chain is dropped. Removing what
    // is not there does nothing.
    static void RemoveListener(MessageKey key, const MessageListener& listener);

    static bool HasListeners(MessageKey key) { return ListenerCount(key) > 0; }
    static size_t ListenerCount(MessageKey key);
    // Forgets every listener; each test starts with an empty bus.
    static void RemoveAll();
};

}  // namespace zentrapix
