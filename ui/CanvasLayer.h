#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "ui/BaseAutoLayer.h"

namespace zentrapix {

// Keeps a nested canvas just above its view, in the order of its siblings.
class CanvasLayer : public BaseAutoLayer {
  public:
    // The canvas on this node when not set.
    engine::Handle<engine::Canvas> selfCanvas;

    void OnValidate() override;
    // Sorting layer "ForwardUI", sorting order targetLayer + sibling index + 1.
    void RefreshLayer(int targetLayer) override;
};

}  // namespace zentrapix
