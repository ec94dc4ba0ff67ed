/*
 * Supplies what concrete layout groups share: which children take part, how far the alignment
 * shifts them, and how a position measured from the left or top edge becomes a child's anchors,
 * size delta and anchored position. Each write touches one axis and leaves the other as it was.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutElement.h"

namespace engine {

std::vector<Node*> LayoutGroup::RectChildren() const {
    std::vector<Node*> children;
    const Node& node = GetNode();
    children.reserve(node.ChildCount());
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.Child(i);
        if (!child->ActiveSelf())
            continue;
        const auto* element = child->GetComponent<LayoutElement>();
        if (element && element->Enabled() && element->IgnoreLayout())
            continue;
        children.push_back(child);
    }
    return children;
}

void LayoutGroup::AddToStamp(LayoutStamp& stamp) const {
    stamp.Add(m_Padding);
    stamp.Add(m_ChildAlignment);
}

float LayoutGroup::AlignmentOnAxis(Axis axis) const {
    const int index = static_cast<int>(m_ChildAlignment);
    // Index 5 gives 5 % 3 = 2, so 1 across, and 5 / 3 = 1, so 0.5 down; the division by 3 must
    // stay in integers.
    return axis == Axis::Horizontal ? (index % 3) * 0.5f : (index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(Axis axis, float requiredWithoutPadding) const {
    const float required = requiredWithoutPadding + PaddingAlong(axis);
    const float available = Along(GetNode().LocalRect().Size(), axis);
    // Negative when the content is too large: 100 available, 140 required and centred moves the
    // start back by 20.
    const float surplus = available - required;
    return (axis == Axis::Horizontal ? m_Padding.left : m_Padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(Node& child, Axis axis, float position) {
    SetChildAlongAxis(child, axis, position, Along(child.SizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(Node& child, Axis axis, float position, float size) {
    // Anchored at the left or top edge, so that size delta is the size along this axis.
    Vec2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
    const float edge = axis == Axis::Horizontal ? 0.f : 1.f;
    SetAlong(anchorMin, axis, edge);
    SetAlong(anchorMax, axis, edge);
    if (anchorMin != child.AnchorMin() || anchorMax != child.AnchorMax())
        child.SetAnchors(anchorMin, anchorMax);
    Vec2 sizeDelta = child.SizeDelta();
    SetAlong(sizeDelta, axis, size);
    child.SetSizeDelta(sizeDelta);
    Vec2 anchored = child.AnchoredPosition();
    const Vec2 pivot = child.Pivot();
    // The anchored position locates the pivot, and y grows upward from the top edge: position 10,
    // size 40 and a pivot of 0.25 give x = 20 but y = -40.
    SetAlong(anchored, axis,
             axis == Axis::Horizontal ? position + size * pivot.x : -position - size * (1 - pivot.y));
    child.SetAnchoredPosition(anchored);
}

}  // namespace engine
