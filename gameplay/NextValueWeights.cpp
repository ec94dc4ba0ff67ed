/*
 * Maps a template's weight list onto the component and copies that list out for callers.
 */
#include "gameplay/NextValueWeights.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/DetachedComponent.h"
#include "engine/templates/FieldReader.h"

namespace zentrapix {

std::vector<ValuePer> NextValueWeights::ReadFromScene() {
    std::vector<ValuePer> weights;
    // Copied by value, so the result does not depend on how long the detached component lives.
    engine::ReadDetachedComponent<NextValueWeights>(kSceneTemplate,
                                                    [&](NextValueWeights& w) { weights = w.m_ValueList; });
    return weights;
}

void RegisterNextValueWeightsReader(engine::ComponentRegistry& registry) {
    // The quoted keys belong to the template format and must change together with the templates.
    registry.Register<NextValueWeights>("NextValueWeights", [](NextValueWeights& w, engine::FieldReader& f) {
        f.ReadObjects<ValuePer>("m_ValueList", w.m_ValueList, [](engine::FieldReader& e, ValuePer& entry) {
            e.Read("Value", entry.Value);
            e.Read("Per", entry.Per);
        });
    });
}

}  // namespace zentrapix
