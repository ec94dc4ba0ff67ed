/*
 * Collects the particle renderers below the node, inactive ones included, and gives them all one
 * shared sorting order.
 */
#include "ui/ParticleLayer.h"

#include "engine/ui/SortingLayer.h"

namespace zentrapix {

void ParticleLayer::OnValidate() {
    particleSystems.clear();
    for (engine::ParticleSystemRenderer* renderer :
         GetNode().GetComponentsInChildren<engine::ParticleSystemRenderer>(true))
        particleSystems.emplace_back(renderer);
}

void ParticleLayer::RefreshLayer(int targetLayer) {
    OnValidate();
    // With targetLayer 100, the first sibling gets 101 and the third 103.
    const int order = targetLayer + GetNode().SiblingIndex() + 1;
    for (const auto& renderer : particleSystems) {
        renderer->SetSortingLayerId(engine::SortingLayer::ForwardUI);
        renderer->SetSortingOrder(order);
    }
}

}  // namespace zentrapix
