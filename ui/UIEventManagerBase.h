#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Log.h"
#include "ui/ListenerChain.h"

namespace zentrapix {

// The machinery shared by EventManager and HUIEventManager: one listener chain per event id and a
// pool of event objects that only grows, to the largest number of dispatches in progress at once.
//
// Id is an enum whose MAX_Tag is the number of ids; Event has m_eventID, m_eventParams (a Params),
// m_inUse and Clear(). Main thread only.
template <class Id, class Event, class Params>
class UIEventManagerBase {
  public:
    using Handler = Delegate<const Event&>;
    static constexpr size_t kIdCount = static_cast<size_t>(Id::MAX_Tag);

    // Registers `handler` at most once: an empty chain first receives the shared do-nothing handler;
    // a handler already in the chain moves to its end.
    void AddUIEventListener(Id eventID, Handler handler) {
        auto* chain = ChainOf(eventID);
        if (!chain) {
            engine::Log::Error("AddUIEventListener: " + IdName(eventID) + " is not an event id");
            return;
        }
        if (chain->Empty()) {
            chain->Add(Handler(&DoNothing));
        } else {
            chain->RemoveLast(handler);
        }
        chain->Add(std::move(handler));
    }

    void RemoveUIEventListener(Id eventID, const Handler& handler) {
        if (auto* chain = ChainOf(eventID))
            chain->RemoveLast(handler);
    }

    // True once a handler was added, even after it was removed again: the do-nothing handler stays.
    bool HasUIEventListener(Id eventID) const {
        const auto* chain = ChainOf(eventID);
        return chain && !chain->Empty();
    }

    // The first pooled event not in use, or a new one added to the pool. The reference stays valid
    // as long as the manager.
    Event& GetUIEvent() {
        for (const auto& event : m_uiEvents)
            if (!event->m_inUse)
                return *event;
        return *m_uiEvents.emplace_back(std::make_unique<Event>());
    }

    // Calls the chain of e's id with e. A failing handler is logged and ends the chain; the event is
    // released in every case.
    void DispatchUIEvent(Event& e) {
        e.m_inUse = true;
        if (const auto* chain = ChainOf(e.m_eventID)) {
            try {
                chain->Invoke(e);
            } catch (const std::exception& failure) {
                LogFailure(e.m_eventID, failure.what());
            } catch (...) {
                LogFailure(e.m_eventID, "unknown error");
            }
        } else {
            LogFailure(e.m_eventID, "not an event id");
        }
        e.Clear();
    }
    // A pooled event with this id and the parameters its last use left in it.
    void DispatchUIEvent(Id eventID) {
        Event& e = GetUIEvent();
        e.m_eventID = eventID;
        DispatchUIEvent(e);
    }
    // A pooled event with this id and a copy of the parameters.
    void DispatchUIEvent(Id eventID, const Params& params) {
        Event& e = GetUIEvent();
        e.m_eventID = eventID;
        e.m_eventParams = params;
        DispatchUIEvent(e);
    }

    size_t PooledEventCount() const { return m_uiEvents.size(); }
    size_t EventsInUse() const {
        return static_cast<size_t>(std::count_if(m_uiEvents.begin(), m_uiEvents.end(),
                                                 [](const auto& event) { return event->m_inUse; }));
    }

  private:
    static void DoNothing(const Event&) {}

    static std::string IdName(Id id) {
        const std::string_view name = ToString(id);
        return name.empty() ? std::to_string(static_cast<long long>(id)) : std::string(name);
    }
    static void LogFailure(Id id, std::string_view what) {
        engine::Log::Error("dispatchUIEvent failure:" + IdName(id) + "    " + std::string(what));
    }

    ListenerChain<const Event&>* ChainOf(Id id) {
        const auto index = static_cast<size_t>(id);
        return index < kIdCount ? &m_uiEventHandlerMap[index] : nullptr;
    }
    const ListenerChain<const Event&>* ChainOf(Id id) const {
        const auto index = static_cast<size_t>(id);
        return index < kIdCount ? &m_uiEventHandlerMap[index] : nullptr;
    }

    std::array<ListenerChain<const Event&>, kIdCount> m_uiEventHandlerMap;
    std::vector<std::unique_ptr<Event>> m_uiEvents;
};

}  // namespace zentrapix
