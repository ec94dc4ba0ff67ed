#include "ui/CanvasLayer.h"

#include "engine/ui/SortingLayer.h"

namespace zentrapix {

void CanvasLayer::OnValidate() {
    if (!selfCanvas)
        selfCanvas = GetNode().GetComponent<engine::Canvas>();
}

void CanvasLayer::RefreshLayer(int targetLayer) {
    // Parts of hidden views are refreshed before they ever woke.
    OnValidate();
    if (!selfCanvas)
        return;
    selfCanvas->SetSortingLayerId(engine::SortingLayer::ForwardUI);
    selfCanvas->SetSortingOrder(targetLayer + GetNode().SiblingIndex() + 1);
}

}  // namespace zentrapix
