/*
 * Connects an animated property to the node or component that holds it. The constructor looks the
 * component up once and keeps handles; Read turns the current state into four float channels, and
 * Write merges new channels into what Read returns before calling a setter. The handles are
 * resolved again on each Read and Write, and one that yields null makes Read return zeros and
 * Write do nothing. Problem tells whether the needed target is there.
 */
#include "engine/anim/AnimationBinding.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
// Bit c of the mask selects channel c: current (10, 20), value (0, 5) and mask 2 give (10, 5).
ChannelValues Merge(ChannelValues current, const ChannelValues& value, uint8_t mask) {
    for (size_t c = 0; c < current.size(); ++c)
        if (mask & (1u << c))
            current[c] = value[c];
    return current;
}
}  // namespace

AnimationBinding::AnimationBinding(Node* node, AnimatedProperty property)
    : m_Node(node), m_Property(property) {
    if (!node)
        return;
    switch (property) {
        case AnimatedProperty::Alpha:
            // The group comes first, and the Graphic is looked up only without one, so at most one
            // of the two handles is set. A CanvasGroup added to the node later is not picked up by
            // this binding.
            m_Group = node->GetComponent<CanvasGroup>();
            if (!m_Group)
                m_Graphic = node->GetComponent<Graphic>();
            break;
        case AnimatedProperty::Color:
            m_Graphic = node->GetComponent<Graphic>();
            break;
        case AnimatedProperty::FillAmount:
            m_Image = node->GetComponent<Image>();
            break;
        default:
            break;
    }
}

// Tests the handles at the time of the call, so the answer can change after construction.
// Properties held by the node itself need nothing but the node.
std::string AnimationBinding::Problem() const {
    if (!m_Node)
        return "no node";
    switch (m_Property) {
        case AnimatedProperty::Alpha:
            return m_Group || m_Graphic ? "" : "no CanvasGroup or Graphic";
        case AnimatedProperty::Color:
            return m_Graphic ? "" : "no Graphic";
        case AnimatedProperty::FillAmount:
            return m_Image ? "" : "no Image";
        default:
            return "";
    }
}

// Channels the property does not use are filled with 0, which lets Write compare whole values.
ChannelValues AnimationBinding::Read() const {
    const Node* node = m_Node.Get();
    if (!node)
        return {};
    switch (m_Property) {
        case AnimatedProperty::AnchoredPosition: {
            const Vec2 p = node->AnchoredPosition();
            return {p.x, p.y, 0, 0};
        }
        case AnimatedProperty::LocalPosition: {
            const Vec3 p = node->LocalPosition();
            return {p.x, p.y, p.z, 0};
        }
        case AnimatedProperty::LocalScale: {
            const Vec3 s = node->LocalScale();
            return {s.x, s.y, s.z, 0};
        }
        case AnimatedProperty::Rotation:
            return {node->LocalRotation(), 0, 0, 0};
        case AnimatedProperty::Alpha:
            if (const CanvasGroup* group = m_Group.Get())
                return {group->Alpha(), 0, 0, 0};
            if (const Graphic* graphic = m_Graphic.Get())
                return {graphic->Alpha(), 0, 0, 0};
            return {};
        case AnimatedProperty::Color:
            if (const Graphic* graphic = m_Graphic.Get()) {
                const Color& c = graphic->GetColor();
                return {c.r, c.g, c.b, c.a};
            }
            return {};
        case AnimatedProperty::Active:
            return {node->ActiveSelf() ? 1.f : 0.f, 0, 0, 0};
        case AnimatedProperty::FillAmount:
            if (const Image* image = m_Image.Get())
                return {image->FillAmount(), 0, 0, 0};
            return {};
    }
    return {};
}

void AnimationBinding::Write(const ChannelValues& value, uint8_t mask) const {
    Node* node = m_Node.Get();
    if (!node || mask == 0)
        return;
    // The vector and colour setters take all components at once, so the unmasked ones have to be
    // filled from the current state or they would be overwritten.
    const ChannelValues current = Read();
    const ChannelValues v = Merge(current, value, mask);
    // The comparison is exact, so even a tiny change reaches the setter, while a held value costs
    // only the read.
    if (v == current)
        return;
    switch (m_Property) {
        case AnimatedProperty::AnchoredPosition:
            node->SetAnchoredPosition({v[0], v[1]});
            break;
        case AnimatedProperty::LocalPosition:
            node->SetLocalPosition({v[0], v[1], v[2]});
            break;
        case AnimatedProperty::LocalScale:
            node->SetLocalScale({v[0], v[1], v[2]});
            break;
        case AnimatedProperty::Rotation:
            node->SetLocalRotation(v[0]);
            break;
        case AnimatedProperty::Alpha:
            if (CanvasGroup* group = m_Group.Get())
                group->SetAlpha(v[0]);
            else if (Graphic* graphic = m_Graphic.Get())
                graphic->SetAlpha(v[0]);
            break;
        case AnimatedProperty::Color:
            if (Graphic* graphic = m_Graphic.Get())
                graphic->SetColor({v[0], v[1], v[2], v[3]});
            break;
        case AnimatedProperty::Active:
            // The flag travels as a float: 0.5 and above switches the node on.
            node->SetActive(v[0] >= 0.5f);
            break;
        case AnimatedProperty::FillAmount:
            if (Image* image = m_Image.Get())
                image->SetFillAmount(v[0]);
            break;
    }
}

}  // namespace engine
