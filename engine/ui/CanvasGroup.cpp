/*
 * Computes the opacity and input flags a node inherits. Effective gathers the enabled groups
 * upwards and Apply folds them back downwards, multiplying alphas and and-ing flags.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    m_Alpha = std::clamp(alpha, 0.f, 1.f);
}

CanvasGroup::State CanvasGroup::Apply(const State& inherited) const {
    const State base = m_IgnoreParentGroups ? State{} : inherited;
    return {base.alpha * m_Alpha, base.interactable && m_Interactable,
            base.blocksRaycasts && m_BlocksRaycasts};
}

CanvasGroup::State CanvasGroup::Effective(const Node& node) {
    // Walk up to the first group that ignores its parents, then fold downwards.
    std::vector<const CanvasGroup*> groups;
    for (const Node* n = &node; n; n = n->Parent()) {
        const CanvasGroup* group = n->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled())
            continue;
        groups.push_back(group);
        if (group->m_IgnoreParentGroups)
            break;
    }
    // The neutral start (alpha 1, both flags true) is also the answer when no group was found. A
    // 0.5 group above a 0.4 one gives 0.2.
    State state;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        state = (*it)->Apply(state);
    return state;
}

}  // namespace engine
