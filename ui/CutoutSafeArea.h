#pragma once

#include "engine/core/Component.h"

namespace zentrapix {

// Keeps a full-view rectangle clear of the screen's cut-out: on a cut-out screen its top edge sits
// 90 units below the top and its bottom edge 102 units above the bottom, plus `officeBottom` (the
// room a banner ad asks for). Applied each time the rectangle is shown and whenever the banner room
// changes; only the vertical edges move, the horizontal ones sit on the anchors.
class CutoutSafeArea : public engine::Component {
  public:
    // Whether a banner may ask for extra bottom room.
    bool isDisposeBannerOffice = true;
    // Extra bottom room, in layout units.
    float officeBottom = 0;

    // The banner room (write-only): kept and applied at once, unless banners are not to be minded.
    void SetOfficeBottom(float value);
    // Applies the insets for the current screen now.
    void Refresh();

  protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace zentrapix
