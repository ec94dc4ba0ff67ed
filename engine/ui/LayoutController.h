#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

// Base of the components that size and place nodes (layout groups, size fitters). The first one on
// the node at the top of a layout tree runs the tree's layout in LateUpdate, before drawing, when
// something it reads has changed; controllers further down are run by it.
class LayoutController : public Component {
  public:
    // Reruns the layout of the tree this controller's node belongs to, if it changed. For code that
    // needs the final rectangles within the frame it changed them (the renderer runs it anyway).
    void UpdateLayout();
    // UpdateLayout for the layout tree at `node`, if it has controllers.
    static void UpdateLayoutAt(Node& node);

    // Adds this controller's settings to the fingerprint of its layout's inputs.
    virtual void AddToStamp(LayoutStamp& stamp) const = 0;

    // The node is placed by a layout group above it (so that layout runs it).
    static bool IsDrivenByParent(const Node& node);

  protected:
    void OnEnable() override { m_Valid = false; }
    void LateUpdate() override;

  private:
    bool IsDriver() const;
    Node& LayoutRoot() const;

    uint64_t m_Stamp = 0;
    bool m_Valid = false;
};

}  // namespace engine
