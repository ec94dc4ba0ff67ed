/*
 * Checks how a particle layer gives its effects a sorting order: the view's order, plus the
 * layer's sibling index, plus one. The scene is changed between two refreshes, and the second must
 * pick up the new state without the layer being created again.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/ui/SortingLayer.h"
#include "support/EngineFixture.h"
#include "ui/ParticleLayer.h"

namespace {

class ParticleLayerTest : public testing_support::EngineTest {};

engine::ParticleSystemRenderer& AddEffect(engine::Node& parent, const char* name) {
    engine::Node& node = parent.AddChild(name);
    node.AddComponent<engine::ParticleSystem>();
    return node.AddComponent<engine::ParticleSystemRenderer>();
}

// The view framework re-sorts views while their content changes: every refresh finds the effects
// anew, hidden ones included, and puts them just above the view, in their layer's sibling order.
TEST_F(ParticleLayerTest, EveryRefreshSortsTheEffectsFoundNowJustAboveTheView) {
    engine::Node& view = ActiveScene().CreateNode("View");
    view.AddChild("Title");
    engine::Node& layerNode = view.AddChild("Effects");
    auto& layer = layerNode.AddComponent<zentrapix::ParticleLayer>();
    // The layer's own node carries a renderer as well, so the search must include it and not just
    // the children.
    engine::ParticleSystemRenderer& own = layerNode.AddComponent<engine::ParticleSystemRenderer>();
    engine::ParticleSystemRenderer& early = AddEffect(layerNode, "Early");

    layer.RefreshLayer(200);
    for (const auto* renderer : {&own, &early}) {
        EXPECT_EQ(renderer->SortingLayerId(), engine::SortingLayer::ForwardUI);
        // 200 is the view's order, the first 1 is the layer's sibling index behind Title, and the
        // second lifts the effect above the view.
        EXPECT_EQ(renderer->SortingOrder(), 200 + 1 + 1);
    }

    engine::Node& hidden = layerNode.AddChild("Hidden");
    hidden.SetActive(false);
    engine::ParticleSystemRenderer& late = AddEffect(hidden, "Late");
    // Moves the layer in front of Title, so its sibling index drops from 1 to 0 and the next order
    // is 301.
    layerNode.SetAsFirstSibling();
    layer.RefreshLayer(300);
    EXPECT_EQ(layer.particleSystems.size(), 3u);
    for (const auto* renderer : {&own, &early, &late})
        EXPECT_EQ(renderer->SortingOrder(), 300 + 0 + 1);
}

}  // namespace
