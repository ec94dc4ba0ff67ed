/*
 * Runs a layout pass over a node tree and computes the stamp that tells whether one is due. In a
 * pass, SetLayout walks down from the root, letting the size fitters and then the layout group on
 * each node act, while Sizes gathers what nodes ask for, with groups handed the same pass so that
 * they can query it too. InputStamp hashes settings and contents down through the groups; anything
 * new that a layout reads must be stamped as well, or a change to it goes unnoticed.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
template <class T>
T* FirstEnabled(const Node& node) {
    for (size_t i = 0; i < node.ComponentCount(); ++i)
        if (auto* c = dynamic_cast<T*>(node.ComponentAt(i)); c && c->Enabled())
            return c;
    return nullptr;
}

size_t Index(Axis axis) {
    return axis == Axis::Horizontal ? 0 : 1;
}

// What a graphic's preferred size depends on.
void StampGraphic(const Graphic& graphic, LayoutStamp& stamp) {
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        stamp.Add(std::string_view(text->GetText()));
        // Font and sprite go in by address, so a change is noticed when another object is
        // assigned.
        stamp.Add(text->GetFont().get());
        stamp.Add(text->FontSize());
        stamp.Add(text->GetFontStyle());
        stamp.Add(text->HorizontalOverflow());
        stamp.Add(text->LineSpacing());
    } else if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        stamp.Add(image->GetSprite().get());
    }
}
}  // namespace

LayoutSizes LayoutRebuilder::Sizes(const Node& node, Axis axis) {
    auto& cache = m_Sizes[Index(axis)];
    // The cache lasts for one pass, so sizes set during it do not alter an answer already given
    // for that axis.
    if (auto it = cache.find(&node); it != cache.end())
        return it->second;

    LayoutSizes sizes;
    const LayoutElement* element = nullptr;
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        Component* c = node.ComponentAt(i);
        if (!c->Enabled())
            continue;
        if (auto* group = dynamic_cast<LayoutGroup*>(c)) {
            const LayoutSizes own = group->CalculateSizes(axis, *this);
            // Several sources on one node do not add up; the largest value of each kind counts.
            sizes.min = std::max(sizes.min, own.min);
            sizes.preferred = std::max(sizes.preferred, own.preferred);
            sizes.flexible = std::max(sizes.flexible, own.flexible);
        } else if (auto* graphic = dynamic_cast<Graphic*>(c)) {
            const float preferred =
                axis == Axis::Horizontal ? graphic->PreferredWidth() : graphic->PreferredHeight();
            sizes.preferred = std::max(sizes.preferred, preferred);
        } else if (!element) {
            element = dynamic_cast<LayoutElement*>(c);
        }
    }
    // A layout element's own values win over what the content asks.
    if (element) {
        if (element->Min(axis) >= 0)
            sizes.min = element->Min(axis);
        if (element->Preferred(axis) >= 0)
            sizes.preferred = element->Preferred(axis);
        if (element->Flexible(axis) >= 0)
            sizes.flexible = element->Flexible(axis);
    }
    // With a group preferring 80 and a text preferring 100 the result is 100; an element
    // preferring 60 lowers it to 60, and an element minimum of 70 lifts it back to 70.
    sizes.preferred = std::max(sizes.min, sizes.preferred);
    // Inserted by key, since nested calls may have added entries and rehashed the map since the
    // search above.
    cache.emplace(&node, sizes);
    return sizes;
}

void LayoutRebuilder::SetLayout(Node& node, Axis axis) {
    // The node's own size first, then its children inside it, then theirs.
    for (size_t i = 0; i < node.ComponentCount(); ++i)
        if (auto* fitter = dynamic_cast<ContentSizeFitter*>(node.ComponentAt(i)); fitter && fitter->Enabled())
            fitter->SetSizeAlongAxis(axis, *this);
    LayoutGroup* group = FirstEnabled<LayoutGroup>(node);
    if (!group)
        return;
    group->SetChildrenAlongAxis(axis, *this);
    for (Node* child : group->RectChildren())
        if (FirstEnabled<LayoutController>(*child))
            SetLayout(*child, axis);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(Node& root) {
    LayoutRebuilder pass;
    pass.SetLayout(root, Axis::Horizontal);
    // Heights are measured only now, at the widths just given.
    pass.SetLayout(root, Axis::Vertical);
}

void LayoutRebuilder::StampNode(const Node& node, LayoutStamp& stamp) {
    stamp.Add(&node);
    stamp.Add(node.ActiveSelf());
    // Sizes are also outputs of the layout, so one altered from elsewhere changes the stamp and
    // the tree is laid out again.
    stamp.Add(node.LocalRect().Size());
    stamp.Add(node.SizeDelta());
    stamp.Add(node.Pivot());
    bool hasGroup = false;
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        const Component* c = node.ComponentAt(i);
        if (!c->Enabled())
            continue;
        if (const auto* controller = dynamic_cast<const LayoutController*>(c)) {
            stamp.Add(c);
            controller->AddToStamp(stamp);
            hasGroup = hasGroup || dynamic_cast<const LayoutGroup*>(c);
        } else if (const auto* element = dynamic_cast<const LayoutElement*>(c)) {
            stamp.Add(c);
            element->AddToStamp(stamp);
        } else if (const auto* graphic = dynamic_cast<const Graphic*>(c)) {
            stamp.Add(c);
            StampGraphic(*graphic, stamp);
        }
    }
    // Without an enabled group the children are not placed by this layout, so the descent ends
    // here.
    if (!hasGroup)
        return;
    stamp.Add(node.ChildCount());
    // Inactive children go in too, so that switching one on changes the stamp.
    for (size_t i = 0; i < node.ChildCount(); ++i)
        StampNode(*node.Child(i), stamp);
}

uint64_t LayoutRebuilder::InputStamp(const Node& root) {
    LayoutStamp stamp;
    StampNode(root, stamp);
    return stamp.Value();
}

}  // namespace engine
