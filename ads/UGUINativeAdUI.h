#pragma once

#include <string>

#include "app/services/INativeAdSlot.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/CutoutSafeArea.h"

namespace zentrapix {

// A native-ad slot: the place in the game's interface where the ad SDK draws a banner or a card
// native ad, with a placeholder while the ad is wanted but not ready. It lives under the app's one
// UGUINativeAdRoot and is shared by every view that lists its type; while a view wants the ad and it
// is not shown, the slot asks the ad facade again about once a second.
class UGUINativeAdUI final : public INativeAdSlot {
  public:
    // Seconds between two tries while the ad is wanted but not shown.
    static constexpr float IntervalCheckTime = 1.0f;

    // --- template fields ------------------------------------------------------------------------
    engine::Handle<engine::Node> adbgRoot;     // backdrop shown while the ad is wanted
    engine::Handle<engine::Node> unReadyView;  // placeholder shown while wanted but not ready
    engine::Handle<engine::Node> bg;           // shown while the ad is shown
    engine::Handle<engine::Node> root;         // gives the ad's position and size
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Button> btn;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Image> img;
    engine::Color btnBgColor = engine::Color::White();
    engine::Color titleColor = engine::Color::White();
    engine::Color descTextColor = engine::Color::White();
    engine::Color imgBgColor = engine::Color::White();
    engine::Color bgColor = engine::Color::White();
    NativeAdType nativeAdType = NativeAdType::None;
    // The slot position in layout units; for the banner, its height above the safe area's bottom.
    engine::Vec2 rootPos;

    // --- state ------------------------------------------------------------------------------------
    bool isShow = false;
    float time = 0;
    std::string source;
    bool IsCheck = false;
    engine::Handle<CutoutSafeArea> safeArea;
    bool isInitAd = false;
    engine::Vec2 scale{1, 1};
    engine::Vec2 rootSize;
    float height = 0;
    engine::Rect viewRect;
    bool active = false;

    void Show(BaseView& view) override;
    void Hide(BaseView& view, bool needUnReady) override;
    engine::Rect AdScreenRect() const override;

    void SetAvaiable(bool value, bool isCheck, BaseView* view, const std::string& fromSource);
    void SetAvaiable(bool value);
    bool IsAdAvaiable() const;
    // The screen is a tablet's (width / height at least 0.75).
    static bool isPadScreen();
    // The slot's scale from layout units to screen pixels, for a screen of this size.
    static engine::Vec2 ScaleFor(NativeAdType type, engine::Vec2 screen);

    // Computes the geometry once (also done on first use).
    void InitAd();

  protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // The facade may still be asked (not so while the app is going away).
    bool CanReachFacade() const;
};

}  // namespace zentrapix
