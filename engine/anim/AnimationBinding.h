#pragma once

#include <string>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationTrack.h"
#include "engine/core/Handle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Node;

// One property of one node that an animator drives, with the component it lives on found once.
class AnimationBinding {
  public:
    AnimationBinding(Node* node, AnimatedProperty property);

    AnimatedProperty Property() const { return m_Property; }
    // Why the property cannot be driven ("no node", "no Image"), or empty when it can.
    std::string Problem() const;
    bool IsValid() const { return Problem().empty(); }

    ChannelValues Read() const;
    // Writes the channels in `mask`, leaving the rest and skipping an unchanged value.
    void Write(const ChannelValues& value, uint8_t mask) const;

  private:
    Handle<Node> m_Node;
    AnimatedProperty m_Property;
    Handle<CanvasGroup> m_Group;
    Handle<Graphic> m_Graphic;
    Handle<Image> m_Image;
};

}  // namespace engine
