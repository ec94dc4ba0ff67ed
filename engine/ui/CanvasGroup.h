#pragma once

#include "engine/core/Component.h"

namespace engine {

// Opacity and input for a whole subtree. Alphas multiply down the tree; interactable and
// blocksRaycasts hold only when every group above agrees. A group that ignores parent groups starts
// the product afresh.
class CanvasGroup : public Component {
  public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_BlocksRaycasts = value; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { m_IgnoreParentGroups = value; }

    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // Folds this group into the state inherited from above.
    State Apply(const State& inherited) const;
    // What the enabled groups on the node and above it add up to.
    static State Effective(const Node& node);

  private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace engine
