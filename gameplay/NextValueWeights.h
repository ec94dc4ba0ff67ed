#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "gameplay/ValuePer.h"

namespace engine {
class ComponentRegistry;
}

namespace zentrapix {

// The next-value weights as the game designer set them on the game scene ("Scenes/Main"). The game
// data, which lives from the launch on, reads them from the scene template without loading it.
class NextValueWeights : public engine::Component {
  public:
    static constexpr char kSceneTemplate[] = "Scenes/Main";

    // The weights of the scene template; empty (logged) when it has none.
    static std::vector<ValuePer> ReadFromScene();

    std::vector<ValuePer> m_ValueList;
};

// "NextValueWeights" in templates: "m_ValueList": [{"Value": 2, "Per": 30}, ...]
void RegisterNextValueWeightsReader(engine::ComponentRegistry& registry);

}  // namespace zentrapix
