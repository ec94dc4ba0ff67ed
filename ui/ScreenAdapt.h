#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

namespace zentrapix {

// Fits a block into a tall area: when `m_Parent` is more than 1140 units high, `m_Mine` is scaled
// uniformly so that it would fill 1136 of them. Applied when it starts.
class ScreenAdapt : public engine::Component {
  public:
    static constexpr float TRIGGER_HEIGHT = 1140;
    static constexpr float TARGET_HEIGHT = 1136;

    engine::Handle<engine::Node> m_Parent;
    engine::Handle<engine::Node> m_Mine;

    void Adapt();

  protected:
    void Start() override { Adapt(); }
};

}  // namespace zentrapix
