#pragma once

#include "engine/ui/LayoutController.h"

namespace engine {

// Sizes its own node to what its content asks for (the layout group on the node, or its text or
// image), along each axis it fits; the anchors stay as they are.
class ContentSizeFitter : public LayoutController {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return m_Horizontal; }
    FitMode VerticalFit() const { return m_Vertical; }
    void SetHorizontalFit(FitMode fit) { m_Horizontal = fit; }
    void SetVerticalFit(FitMode fit) { m_Vertical = fit; }

    void SetSizeAlongAxis(Axis axis, LayoutRebuilder& pass);
    void AddToStamp(LayoutStamp& stamp) const override;

  private:
    FitMode m_Horizontal = FitMode::Unconstrained;
    FitMode m_Vertical = FitMode::Unconstrained;
};

}  // namespace engine
