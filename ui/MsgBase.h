#pragma once

#include "ui/Message.h"
#include "ui/MsgType.h"

namespace zentrapix {

// Base of typed messages: one shared record of T, made when first used, that sends itself on the
// bus. Listeners receive a `const T*` to the shared record.
template <class T>
class MsgBase {
  public:
    static T& inst() {
        static T instance;
        return instance;
    }

    void Send(MsgType msgType) const { Message::Send(msgType, static_cast<const T*>(this)); }

  protected:
    MsgBase() = default;
};

}  // namespace zentrapix
