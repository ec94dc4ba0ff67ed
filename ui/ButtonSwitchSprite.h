#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace zentrapix {

// A two-state button that shows its state in its own image: spriteOn while clickable, spriteOff
// while not.
class ButtonSwitchSprite : public engine::Component {
  public:
    std::shared_ptr<engine::Sprite> spriteOn;
    std::shared_ptr<engine::Sprite> spriteOff;

    // The button on its node is clickable when `enable`, and the image on its node shows the
    // matching picture.
    void SetButtonEnable(bool enable);
};

}  // namespace zentrapix
