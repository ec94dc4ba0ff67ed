/*
 * Measures a stack of children and then places them, one axis at a time. CalculateSizes adds the
 * children up along the main axis and takes the largest across it. SetChildrenAlongAxis compares
 * the group's real length with those totals and gives each child a cell. Both read children
 * through ChildSizes, so measuring and placing agree on padding, spacing and flexibility.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace engine {

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(Node& child, Axis axis, LayoutRebuilder& pass) const {
    LayoutSizes sizes;
    if (ControlsSize(axis)) {
        sizes = pass.Sizes(child, axis);
    } else {
        // With minimum and preferred equal, an uncontrolled child's cell never shrinks below its
        // own size.
        sizes.min = sizes.preferred = Along(child.SizeDelta(), axis);
    }
    if (ForcesExpand(axis))
        sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateSizes(Axis axis, LayoutRebuilder& pass) const {
    const float padding = PaddingAlong(axis);
    const bool across = axis != m_MainAxis;
    LayoutSizes total{padding, padding, 0};
    const std::vector<Node*> children = RectChildren();
    for (Node* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis, pass);
        if (across) {
            total.min = std::max(total.min, s.min + padding);
            total.preferred = std::max(total.preferred, s.preferred + padding);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + m_Spacing;
            total.preferred += s.preferred + m_Spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop adds a gap after each child, one too many. Two children of 10 with spacing 5 give
    // 30, less 5 is 25. An empty group added none, so nothing is taken off.
    if (!across && !children.empty()) {
        total.min -= m_Spacing;
        total.preferred -= m_Spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(Axis axis, LayoutRebuilder& pass) {
    const float size = Along(GetNode().LocalRect().Size(), axis);
    const bool control = ControlsSize(axis);
    const float alignment = AlignmentOnAxis(axis);
    const std::vector<Node*> children = RectChildren();

    if (axis != m_MainAxis) {
        // Across the stack each child sits in the whole inner width (or height).
        const float inner = size - PaddingAlong(axis);
        for (Node* child : children) {
            const LayoutSizes s = ChildSizes(*child, axis, pass);
            // Flexible children want all of the inner size, others their preferred size. With
            // inner 100, minimum 20 and preferred 60 the result is 60, or 100 if flexible; with
            // inner 10 it is 20 and the child overflows.
            const float required =
                std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? inner : s.preferred));
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float offsetInCell = (required - Along(child->SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    const LayoutSizes total = CalculateSizes(axis, pass);
    float position = axis == Axis::Horizontal ? Padding().left : Padding().top;
    float flexibleShare = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // With no flexibility to absorb the surplus, the whole block is aligned instead.
        if (total.flexible == 0)
            position = StartOffset(axis, total.preferred - PaddingAlong(axis));
        else
            flexibleShare = surplus / total.flexible;
    }
    // Short of space, sizes shrink from preferred towards their minimum, all in proportion.
    float towardsPreferred = 1;
    // Equal totals would divide by zero. For minimum 100, preferred 200 and size 150 the factor is
    // 0.5.
    if (total.min != total.preferred)
        towardsPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.f, 1.f);
    for (Node* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis, pass);
        const float childSize = s.min + (s.preferred - s.min) * towardsPreferred + s.flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float offsetInCell = (childSize - Along(child->SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, which is what spreads uncontrolled
        // children out.
        position += childSize + m_Spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::AddToStamp(LayoutStamp& stamp) const {
    LayoutGroup::AddToStamp(stamp);
    stamp.Add(m_MainAxis);
    stamp.Add(m_Spacing);
    stamp.Add(m_ControlWidth);
    stamp.Add(m_ControlHeight);
    stamp.Add(m_ExpandWidth);
    stamp.Add(m_ExpandHeight);
}

}  // namespace engine
