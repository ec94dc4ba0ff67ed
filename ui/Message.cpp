#include "ui/Message.h"

#include <unordered_map>

#include "ui/ListenerChain.h"

namespace zentrapix {

namespace {
using Chains = std::unordered_map<MessageKey, ListenerChain<const std::any&>, MessageKey::Hash>;

// Created empty when the bus is first used.
Chains& TheChains() {
    static Chains chains;
    return chains;
}
}  // namespace

void Message::Send(MessageKey key, std::any payload) {
    auto& chains = TheChains();
    auto it = chains.find(key);
    if (it == chains.end())
        return;
    // A listener may remove the last listener of this key and so erase the chain: Invoke works on
    // its own snapshot and does not touch the chain after it begins.
    it->second.Invoke(payload);
}

void Message::AddListener(MessageKey key, MessageListener listener) {
    TheChains()[key].Add(std::move(listener));
}

void Message::RemoveListener(MessageKey key, const MessageListener& listener) {
    auto& chains = TheChains();
    auto it = chains.find(key);
    if (it == chains.end())
        return;
    it->second.RemoveLast(listener);
    if (it->second.Empty())
        chains.erase(it);
}

size_t Message::ListenerCount(MessageKey key) {
    const auto& chains = TheChains();
    auto it = chains.find(key);
    return it == chains.end() ? 0 : it->second.Size();
}

void Message::RemoveAll() {
    auto& chains = TheChains();
    for (auto& [key, chain] : chains)
        chain.Clear();
    chains.clear();
}

}  // namespace zentrapix
