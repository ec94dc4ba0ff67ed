/*
 * Builds a brick's node from the cached template, or a bare one when there is none, then places
 * and initialises it.
 */
#include "gameplay/BricksFactoryManager.h"

#include <stdexcept>

#include "engine/templates/Template.h"
#include "gameplay/BoardGeometry.h"
#include "gameplay/Brick.h"

namespace zentrapix {

Brick& BricksFactoryManager::CreateBrick(int array, int index, int value, int maxvalue) {
    // A load that yields nothing leaves the pointer null, so the next brick tries again.
    if (!m_Template)
        m_Template = engine::Template::Load(m_BrickTemplate);
    engine::Node* node = nullptr;
    if (m_Template) {
        node = &m_Template->Instantiate(GetNode());
    } else {
        // Without its template a brick is still a working brick, only without a picture.
        node = &GetNode().AddChild("Brick");
        node->SetSize({BoardGeometry::CELL_SIZE, BoardGeometry::CELL_SIZE});
    }
    // A template may already carry the component; a second one would split the brick's state.
    Brick* brick = node->GetComponent<Brick>();
    if (!brick)
        brick = &node->AddComponent<Brick>();
    node->SetLocalScale(engine::Vec3::One());
    const engine::Vec2 start = BoardGeometry::LaunchPoint(array);
    node->SetLocalPosition({start.x, start.y, 0});
    brick->Init(array, index, value, maxvalue);
    return *brick;
}

}  // namespace zentrapix
