#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places the children one after another along its axis (top to bottom, or left to right) with
// spacing between them. Along each axis a child keeps its own size unless the group controls it; a
// controlled child gets its preferred size (shrunk towards its minimum when space is short) plus a
// share of the space left over by flexibility. Force-expand gives every child a flexibility of at
// least 1: controlled children grow to share the space, uncontrolled ones are spread over it.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { m_Spacing = spacing; }
    bool ChildControlWidth() const { return m_ControlWidth; }
    bool ChildControlHeight() const { return m_ControlHeight; }
    void SetChildControlWidth(bool control) { m_ControlWidth = control; }
    void SetChildControlHeight(bool control) { m_ControlHeight = control; }
    bool ChildForceExpandWidth() const { return m_ExpandWidth; }
    bool ChildForceExpandHeight() const { return m_ExpandHeight; }
    void SetChildForceExpandWidth(bool expand) { m_ExpandWidth = expand; }
    void SetChildForceExpandHeight(bool expand) { m_ExpandHeight = expand; }

    LayoutSizes CalculateSizes(Axis axis, LayoutRebuilder& pass) const override;
    void SetChildrenAlongAxis(Axis axis, LayoutRebuilder& pass) override;
    void AddToStamp(LayoutStamp& stamp) const override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(Axis mainAxis) : m_MainAxis(mainAxis) {}

  private:
    bool ControlsSize(Axis axis) const { return axis == Axis::Horizontal ? m_ControlWidth : m_ControlHeight; }
    bool ForcesExpand(Axis axis) const { return axis == Axis::Horizontal ? m_ExpandWidth : m_ExpandHeight; }
    LayoutSizes ChildSizes(Node& child, Axis axis, LayoutRebuilder& pass) const;

    Axis m_MainAxis;
    float m_Spacing = 0;
    bool m_ControlWidth = false;
    bool m_ControlHeight = false;
    bool m_ExpandWidth = true;
    bool m_ExpandHeight = true;
};

}  // namespace engine
