#pragma once

#include <string_view>

#include "engine/core/Affine2D.h"
#include "engine/core/Component.h"

namespace zentrapix {

class BaseView;

// The kinds of native-ad slot a view can list (NativeAdType).
enum class NativeAdType {
    None = 0,
    Banner = 1,         // the banner, at the bottom of the screen
    LevelComplete = 2,  // the card native ad
};

// Template spelling of a NativeAdType ("None", "Banner", "LevelComplete").
constexpr std::string_view ToString(NativeAdType type) {
    switch (type) {
        case NativeAdType::Banner:
            return "Banner";
        case NativeAdType::LevelComplete:
            return "LevelComplete";
        case NativeAdType::None:
            break;
    }
    return "None";
}

// A native-ad slot as views see it: the ad subsystem's widget that reserves the ad's place on
// screen. Slots are shared by every view that lists their kind; the last view to show or hide one
// decides its state.
class INativeAdSlot : public engine::Component {
  public:
    // The view wants the ad: show it when ready, else the placeholder and retry until it is.
    virtual void Show(BaseView& view) = 0;
    // The view no longer wants it; with `needUnReady` the placeholder and backdrop stay up.
    virtual void Hide(BaseView& view, bool needUnReady) = 0;
    // Where the ad goes: the slot's rectangle in screen pixels, x and y of its top-left corner
    // measured from the top-left of the screen.
    virtual engine::Rect AdScreenRect() const = 0;
};

}  // namespace zentrapix
