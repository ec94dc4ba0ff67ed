#include "engine/ui/ContentSizeFitter.h"

namespace engine {

void ContentSizeFitter::SetSizeAlongAxis(Axis axis, LayoutRebuilder& pass) {
    const FitMode fit = axis == Axis::Horizontal ? m_Horizontal : m_Vertical;
    if (fit == FitMode::Unconstrained)
        return;
    Node& node = GetNode();
    const LayoutSizes sizes = pass.Sizes(node, axis);
    const float size = fit == FitMode::MinSize ? sizes.min : sizes.preferred;
    // The size with the current anchors: size delta is what the anchors do not already span.
    const Vec2 parentSize = node.Parent() ? node.Parent()->LocalRect().Size() : Vec2{};
    const float spanned =
        Along(parentSize, axis) * (Along(node.AnchorMax(), axis) - Along(node.AnchorMin(), axis));
    Vec2 sizeDelta = node.SizeDelta();
    SetAlong(sizeDelta, axis, size - spanned);
    node.SetSizeDelta(sizeDelta);
}

void ContentSizeFitter::AddToStamp(LayoutStamp& stamp) const {
    stamp.Add(m_Horizontal);
    stamp.Add(m_Vertical);
}

}  // namespace engine
