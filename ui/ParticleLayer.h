#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "ui/BaseAutoLayer.h"

namespace zentrapix {

// Keeps the particle effects under its node just above its view, in the order of its siblings.
class ParticleLayer : public BaseAutoLayer {
  public:
    // Collected again at every refresh: effects come and go with the view's content.
    std::vector<engine::Handle<engine::ParticleSystemRenderer>> particleSystems;

    void OnValidate() override;
    // Every effect below: sorting layer "ForwardUI", sorting order targetLayer + sibling index + 1.
    void RefreshLayer(int targetLayer) override;
};

}  // namespace zentrapix
