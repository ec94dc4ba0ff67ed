#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// A solid rectangle of its colour with rounded, smoothly edged corners: panels, badges, bars.
class RoundedRect : public Graphic {
  public:
    // In canvas units; corners shrink to fit rectangles smaller than two radii.
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius > 0 ? radius : 0; }

    void Draw(const DrawContext& context) override;

  private:
    float m_Radius = 16;
};

}  // namespace engine
