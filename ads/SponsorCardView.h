#pragma once

#include <functional>

#include "engine/core/Affine2D.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"

namespace zentrapix {

// The simulated ad SDK's banner or card native ad: a sponsor card drawn over the game in the screen
// rectangle the placement asked for, on a canvas of its own whose unit is one pixel of the device.
class SponsorCardView final : public engine::Component {
  public:
    static constexpr char kBannerTemplatePath[] = "View/Ads/SponsorBanner";
    static constexpr char kCardTemplatePath[] = "View/Ads/SponsorCard";
    static constexpr int kSortingOrder = 31000;

    // --- template fields ------------------------------------------------------------------------
    engine::Handle<engine::Node> card;  // laid out at its design size, scaled into the rect
    engine::Handle<engine::Button> btnAction;

    // Places the card over `pixels` (top-left origin, device pixels).
    void Place(engine::Rect pixels);
    void SetOnClick(std::function<void()> onClick) { m_OnClick = std::move(onClick); }
    engine::Rect Placed() const { return m_Placed; }

  protected:
    void Awake() override;

  private:
    std::function<void()> m_OnClick;
    engine::Rect m_Placed;
};

}  // namespace zentrapix
