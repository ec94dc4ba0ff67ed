#include "engine/tween/TweenManager.h"

#include <utility>

#include "engine/tween/TweenCore.h"

namespace engine {

using tween_detail::TweenCore;

TweenManager::TweenManager() {
    // Room for a busy screen up front, so the steady state never grows these.
    m_Tweens.reserve(256);
    m_Added.reserve(64);
}

TweenManager::~TweenManager() {
    // Whatever is left goes without callbacks: the objects they would touch are already gone.
    for (auto* list : {&m_Tweens, &m_Added, &m_Retired})
        for (auto& core : *list)
            core->Abandon();
}

void TweenManager::Add(const std::shared_ptr<TweenCore>& core) {
    if (!core || core->Manager())
        return;
    core->AttachTo(*this);
    (m_Updating ? m_Added : m_Tweens).push_back(core);
}

void TweenManager::Update(float gameDelta, float realDelta) {
    {
        BusyScope busy(*this);
        m_Updating = true;
        // Tweens added meanwhile wait in m_Added, so this list neither grows nor moves while it runs.
        const size_t count = m_Tweens.size();
        for (size_t i = 0; i < count; ++i) {
            TweenCore& core = *m_Tweens[i];
            if (core.IsKilled() || core.IsNested())
                continue;
            if (core.TargetGone()) {
                core.KillInternal();
                continue;
            }
            core.Advance(core.settings.timeKind == TimeKind::Real ? realDelta : gameDelta);
        }
        m_Updating = false;
    }
    DropFinished();
}

void TweenManager::DropFinished() {
    // Compacts in place; what leaves is destroyed only after the list is consistent again, in case a
    // closure's destructor makes a new tween.
    size_t kept = 0;
    for (size_t i = 0; i < m_Tweens.size(); ++i) {
        auto& core = m_Tweens[i];
        if (core->IsKilled() || core->IsNested()) {
            m_Dropped.push_back(std::move(core));
        } else if (kept++ != i) {
            m_Tweens[kept - 1] = std::move(core);
        }
    }
    m_Tweens.resize(kept);
    for (auto& core : m_Added)
        if (!core->IsKilled() && !core->IsNested())
            m_Tweens.push_back(std::move(core));
    m_Added.clear();
    m_Dropped.clear();
}

void TweenManager::Retire(std::shared_ptr<TweenCore> core) {
    if (m_Busy > 0) {
        m_Retired.push_back(std::move(core));
    } else {
        core->ReleaseResources();
    }
}

void TweenManager::ReleaseRetired() {
    // Releasing may destroy closures whose destructors kill further tweens; loop until none is left.
    while (!m_Retired.empty()) {
        std::swap(m_Retired, m_Releasing);
        for (auto& core : m_Releasing)
            core->ReleaseResources();
        m_Releasing.clear();
    }
}

template <class Matches>
int TweenManager::KillMatching(Matches matches, bool complete) {
    BusyScope busy(*this);
    int count = 0;
    // By index and through a copy: the kill's callbacks may add tweens to these very lists.
    for (auto* list : {&m_Tweens, &m_Added}) {
        for (size_t i = 0; i < list->size(); ++i) {
            std::shared_ptr<TweenCore> core = (*list)[i];
            if (core->IsKilled() || core->IsNested() || !matches(*core))
                continue;
            core->Kill(complete);
            ++count;
        }
    }
    return count;
}

template <class Matches>
bool TweenManager::AnyAlive(Matches matches) const {
    for (const auto* list : {&m_Tweens, &m_Added})
        for (const auto& core : *list)
            if (!core->IsKilled() && !core->IsNested() && matches(*core))
                return true;
    return false;
}

int TweenManager::Kill(const std::string& id, bool complete) {
    return KillMatching([&id](const TweenCore& core) { return core.settings.id == id; }, complete);
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target)
        return 0;
    // A tween whose object died may point at a new object at the same address: not a match.
    return KillMatching(
        [target](const TweenCore& core) { return core.Target() == target && !core.TargetGone(); }, complete);
}

int TweenManager::Complete(const std::string& id) {
    BusyScope busy(*this);
    int count = 0;
    for (auto* list : {&m_Tweens, &m_Added}) {
        for (size_t i = 0; i < list->size(); ++i) {
            std::shared_ptr<TweenCore> core = (*list)[i];
            if (core->IsKilled() || core->IsNested() || core->IsComplete() || core->settings.id != id)
                continue;
            core->Complete();
            ++count;
        }
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const TweenCore&) { return true; }, complete);
}

bool TweenManager::IsTweening(const std::string& id) const {
    return AnyAlive([&id](const TweenCore& core) { return core.settings.id == id; });
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target)
        return false;
    return AnyAlive(
        [target](const TweenCore& core) { return core.Target() == target && !core.TargetGone(); });
}

size_t TweenManager::PlayingCount() const {
    size_t count = 0;
    for (const auto* list : {&m_Tweens, &m_Added})
        for (const auto& core : *list)
            if (!core->IsNested() && core->IsPlaying())
                ++count;
    return count;
}

}  // namespace engine
