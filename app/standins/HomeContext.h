#pragma once

#include "ui/BaseContext.h"
#include "ui/UIType.h"

namespace zentrapix::standins {

// Stands in for the home screen's context until the home screen is built.
class HomeContext : public BaseContext {
  public:
    explicit HomeContext(bool needStartIntAd)
        : BaseContext(UIType::HomeView()), needStartIntAd(needStartIntAd) {}

    // Show an interstitial before the first game started from this home screen.
    bool needStartIntAd;
};

}  // namespace zentrapix::standins
