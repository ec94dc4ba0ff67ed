#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything below its node to the node's rectangle, like RectMask2D. The node's own graphic
// (the mask's shape) is drawn only when showMaskGraphic is set.
class Mask : public Component {
  public:
    bool ShowMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_ShowMaskGraphic = show; }

  private:
    bool m_ShowMaskGraphic = true;
};

}  // namespace engine
