#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/SceneSingleton.h"

namespace engine {
class Template;
}

namespace zentrapix {

class Brick;

// Makes bricks from the brick template, as children of its own object: the brick container at the
// origin of the board's content root.
//
// It belongs to the game scene (a scene singleton): an app-lifetime service would be moved to the
// survive-scene-loads root and take the container out of the board.
class BricksFactoryManager : public SceneSingleton<BricksFactoryManager> {
  public:
    static constexpr char kDefaultTemplate[] = "Prefabs/Brick";

    // A new brick of `value` at the launch point under `array`, Init done; not in a column, not moving.
    Brick& CreateBrick(int array, int index, int value, int maxvalue);

    std::string m_BrickTemplate = kDefaultTemplate;

  private:
    std::shared_ptr<const engine::Template> m_Template;
};

}  // namespace zentrapix
