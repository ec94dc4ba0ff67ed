/*
 * Connects the card's button to a click handler and fits the card into a rectangle given in screen
 * pixels.
 */
#include "ads/SponsorCardView.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SortingLayer.h"

namespace zentrapix {

void SponsorCardView::Awake() {
    // The listener holds a handle, so a click after the card is gone does nothing. It reads
    // m_OnClick at click time, so the handler may be set after Awake.
    if (btnAction)
        btnAction->OnClick().AddListener([self = engine::Handle<SponsorCardView>(this)] {
            if (self && self->m_OnClick)
                self->m_OnClick();
        });
}

void SponsorCardView::Place(engine::Rect pixels) {
    m_Placed = pixels;
    engine::Node& node = GetNode();
    auto* canvas = node.GetComponent<engine::Canvas>();
    if (!canvas)
        canvas = &node.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingLayerId(engine::SortingLayer::ForwardUI);
    canvas->SetSortingOrder(kSortingOrder);
    canvas->SetOverrideSorting(true);
    auto* scaler = node.GetComponent<engine::CanvasScaler>();
    if (!scaler)
        scaler = &node.AddComponent<engine::CanvasScaler>();
    const engine::Device& device = engine::Engine::Instance().GetDevice();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // A reference resolution equal to the screen's own makes one canvas unit one pixel.
    scaler->SetReferenceResolution(
        {static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight())});
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetMatchWidthOrHeight(0);

    if (!card)
        return;
    const engine::Vec2 design = card->SizeDelta();
    // Anchor and pivot sit at the top left, where canvas y points up, so pixel (10, 20) becomes
    // (10, -20).
    card->SetAnchors({0, 1}, {0, 1});
    card->SetPivot({0, 1});
    card->SetAnchoredPosition({pixels.x, -pixels.y});
    // A 600 by 200 design in a 300 by 50 rectangle gets scale 0.5 by 0.25; a zero design side
    // keeps scale 1.
    card->SetLocalScale(
        {design.x > 0 ? pixels.width / design.x : 1, design.y > 0 ? pixels.height / design.y : 1, 1});
}

}  // namespace zentrapix
