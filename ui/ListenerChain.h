#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "ui/Delegate.h"

namespace zentrapix {

// An ordered list of listeners that may change while it is being called.
//
// Invoke calls the chain as it was when the call began: listeners added meanwhile wait for the next
// call, and a listener removed meanwhile is not called any more (it may be on its way out). Listeners
// whose engine object is gone are skipped, and dropped the next time the chain changes. An exception
// from a listener stops the call and reaches the caller.
template <class Arg>
class ListenerChain {
  public:
    using Listener = Delegate<Arg>;

    void Add(Listener listener) {
        auto next = LiveCopy();
        next->push_back(std::make_shared<Registration>(std::move(listener)));
        m_Entries = std::move(next);
    }

    // Removes the last registration equal to `listener`; false if there is none.
    bool RemoveLast(const Listener& listener) {
        if (!m_Entries)
            return false;
        const auto& entries = *m_Entries;
        auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const auto& registration) {
            return registration->listener == listener;
        });
        if (found == entries.rend())
            return false;
        (*found)->removed = true;
        m_Entries = LiveCopy();
        return true;
    }

    // Removes every registration; a call in progress calls none of them any more.
    void Clear() {
        if (m_Entries)
            for (const auto& registration : *m_Entries)
                registration->removed = true;
        m_Entries.reset();
    }

    bool Contains(const Listener& listener) const {
        return m_Entries && std::any_of(m_Entries->begin(), m_Entries->end(), [&](const auto& registration) {
                   return registration->listener == listener;
               });
    }
    // Registrations whose object is still there.
    size_t Size() const {
        if (!m_Entries)
            return 0;
        return static_cast<size_t>(
            std::count_if(m_Entries->begin(), m_Entries->end(),
                          [](const auto& registration) { return registration->listener.Alive(); }));
    }
    bool Empty() const { return Size() == 0; }

    // Safe even if a listener destroys this chain: only the snapshot is used once the call begins.
    void Invoke(Arg arg) const {
        const auto snapshot = m_Entries;
        if (!snapshot)
            return;
        for (const auto& registration : *snapshot) {
            if (registration->removed || !registration->listener.Alive())
                continue;
            registration->listener(arg);
        }
    }

  private:
    struct Registration {
        explicit Registration(Listener l) : listener(std::move(l)) {}
        Listener listener;
        bool removed = false;
    };
    using Entries = std::vector<std::shared_ptr<Registration>>;

    // Changes copy the list, so a call in progress keeps walking the list it started with.
    std::shared_ptr<Entries> LiveCopy() const {
        auto next = std::make_shared<Entries>();
        if (!m_Entries)
            return next;
        next->reserve(m_Entries->size() + 1);
        for (const auto& registration : *m_Entries)
            if (!registration->removed && registration->listener.Alive())
                next->push_back(registration);
        return next;
    }

    std::shared_ptr<const Entries> m_Entries;
};

}  // namespace zentrapix
