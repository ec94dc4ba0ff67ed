#pragma once

#include "ui/BaseContext.h"
#include "ui/UIType.h"

namespace zentrapix {

// The home screen's arguments.
class HomeContext : public BaseContext {
  public:
    explicit HomeContext(bool needStartIntAd = false)
        : BaseContext(UIType::HomeView()), needStartIntAd(needStartIntAd) {}

    // Show an interstitial before the first game started from this home screen.
    bool needStartIntAd;
};

}  // namespace zentrapix
