#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A widget's event (a button's click, a toggle's change): listeners run in the order they were added.
// A listener may add or remove listeners, itself included, while the signal runs: removed ones do not
// run again (the one running finishes), added ones first run on the next Invoke.
template <class... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;
    // Names one added listener, to remove it again.
    using ListenerId = uint64_t;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = ++m_LastId;
        m_Entries.push_back(std::make_unique<Entry>(Entry{id, std::move(listener), true}));
        return id;
    }
    // False when no such listener is registered (any more).
    bool RemoveListener(ListenerId id) {
        for (auto& entry : m_Entries)
            if (entry->alive && entry->id == id) {
                entry->alive = false;
                Compact();
                return true;
            }
        return false;
    }
    void RemoveAllListeners() {
        for (auto& entry : m_Entries)
            entry->alive = false;
        Compact();
    }
    size_t ListenerCount() const {
        size_t count = 0;
        for (const auto& entry : m_Entries)
            count += entry->alive ? 1 : 0;
        return count;
    }

    void Invoke(Args... args) {
        ++m_Invoking;
        // Entries live on the heap, so the listener running stays put while others are added; its
        // function is destroyed only after the outermost Invoke returns.
        const size_t count = m_Entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = *m_Entries[i];
            if (entry.alive)
                entry.listener(args...);
        }
        --m_Invoking;
        Compact();
    }

  private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool alive;
    };

    void Compact() {
        if (m_Invoking == 0)
            std::erase_if(m_Entries, [](const std::unique_ptr<Entry>& e) { return !e->alive; });
    }

    std::vector<std::unique_ptr<Entry>> m_Entries;
    ListenerId m_LastId = 0;
    int m_Invoking = 0;
};

}  // namespace engine
