#pragma once

#include <vector>

#include "engine/ui/LayoutController.h"
#include "engine/ui/Text.h"

namespace engine {

// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Base of the groups that place their active children (those not ignoring layout) inside their
// rectangle, less the padding; where the children do not fill it, the child alignment says where
// they sit. Placed children are anchored at the group's top left corner.
class LayoutGroup : public LayoutController {
  public:
    const RectOffset& Padding() const { return m_Padding; }
    void SetPadding(RectOffset padding) { m_Padding = padding; }
    TextAnchor ChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment) { m_ChildAlignment = alignment; }

    // The group's own min, preferred and flexible size from its children's.
    virtual LayoutSizes CalculateSizes(Axis axis, LayoutRebuilder& pass) const = 0;
    // Sizes and places the children along an axis.
    virtual void SetChildrenAlongAxis(Axis axis, LayoutRebuilder& pass) = 0;

    // The children the group places, in order.
    std::vector<Node*> RectChildren() const;
    void AddToStamp(LayoutStamp& stamp) const override;

  protected:
    float PaddingAlong(Axis axis) const {
        return axis == Axis::Horizontal ? m_Padding.Horizontal() : m_Padding.Vertical();
    }
    // 0 at the left (top), 0.5 centred, 1 at the right (bottom).
    float AlignmentOnAxis(Axis axis) const;
    // Where content of this size (padding excluded) starts along the axis, measured from the left
    // or top edge, for the child alignment.
    float StartOffset(Axis axis, float requiredWithoutPadding) const;
    // Anchors the child at the top left along the axis and places its edge `position` from the
    // group's left or top edge; with a size, also sets its size.
    static void SetChildAlongAxis(Node& child, Axis axis, float position);
    static void SetChildAlongAxis(Node& child, Axis axis, float position, float size);

  private:
    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
};

}  // namespace engine
