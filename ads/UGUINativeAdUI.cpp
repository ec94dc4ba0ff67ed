/*
 * Drives an ad slot: works out its size in device pixels once, passes show and hide requests to
 * the ad facade, and switches the placeholder, backdrop and background to match the outcome. Show
 * and Hide enter through the four-argument SetAvaiable, which stores what the view supplies and
 * then calls the one-argument form that talks to the facade. Update repeats that second step on a
 * timer, so a retry works from the stored source and safe area.
 */
#include "ads/UGUINativeAdUI.h"

#include "app/AppServices.h"
#include "app/SingletonSupport.h"
#include "data/GameUtil.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "ui/BaseView.h"

namespace zentrapix {

namespace {

constexpr float kLayoutWidth = 1080;
constexpr float kLayoutHeight = 1920;

// A null handle is skipped, so a template may leave these nodes out.
void SetShown(const engine::Handle<engine::Node>& node, bool shown) {
    if (node && node->ActiveSelf() != shown)
        node->SetActive(shown);
}

engine::Vec2 DeviceScreen() {
    const engine::Device& device = engine::Engine::Instance().GetDevice();
    return {static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight())};
}

}  // namespace

// The bound is inclusive: 1536 x 2048 gives exactly 0.75 and counts as a tablet, while 1080 x 1920
// gives 0.5625 and does not.
bool UGUINativeAdUI::isPadScreen() {
    const engine::Vec2 screen = DeviceScreen();
    return screen.y > 0 && screen.x / screen.y >= 0.75f;
}

engine::Vec2 UGUINativeAdUI::ScaleFor(NativeAdType type, engine::Vec2 screen) {
    if (type == NativeAdType::LevelComplete) {
        // The card keeps its proportions: it fits the height on a tablet and the width elsewhere.
        const float uniform =
            screen.y > 0 && screen.x / screen.y >= 0.75f ? kLayoutHeight / screen.y : screen.x / kLayoutWidth;
        return {uniform, uniform};
    }
    // The axes scale apart here: a 1080 x 2400 screen gives (1, 1.25), so the slot is stretched in
    // height.
    return {screen.x / kLayoutWidth, screen.y / kLayoutHeight};
}

void UGUINativeAdUI::InitAd() {
    // Without a root isInitAd stays false, so a later call tries again.
    if (isInitAd || !root)
        return;
    isInitAd = true;
    // Kept in layout units, as the safe area is given it; rootSize below holds the size in device
    // pixels. At scale (1, 1.25) a root of 1080 x 300 has height 300 and rootSize 1080 x 375.
    height = root->LocalRect().height;
    scale = ScaleFor(nativeAdType, DeviceScreen());
    const engine::Vec3 own = GetNode().LocalScale();
    // This multiplies the scale already on the node, so a second pass would compound it; isInitAd
    // prevents that.
    GetNode().SetLocalScale({own.x * scale.x, own.y * scale.y, own.z});
    rootSize = {root->LocalRect().width * scale.x, root->LocalRect().height * scale.y};
    if (nativeAdType == NativeAdType::Banner)
        root->SetAnchoredPosition({rootPos.x, GameUtil::GetSafeArea().y - rootPos.y});
    viewRect = {rootPos.x, rootPos.y, rootSize.x, rootSize.y};
    IsCheck = false;
    SetShown(unReadyView, false);
    SetShown(adbgRoot, false);
}

void UGUINativeAdUI::Show(BaseView& view) {
    active = true;
    SetAvaiable(true, true, &view, "");
}

void UGUINativeAdUI::Hide(BaseView& view, bool needUnReady) {
    active = false;
    SetAvaiable(false, false, &view, "");
    // This has to follow SetAvaiable, which has just turned both nodes off.
    if (needUnReady) {
        SetShown(unReadyView, true);
        SetShown(adbgRoot, true);
    }
}

void UGUINativeAdUI::SetAvaiable(bool value, bool isCheck, BaseView* view, const std::string& fromSource) {
    engine::Log::Info(GameUtil::Format(
        "SetAvaiable value:{0} , isCheck:{1} , view:{2} , type:{3} , source:{4}", value, isCheck,
        view ? view->GetNode().Name() : std::string("null"), ToString(nativeAdType), fromSource));
    // Stored before the call below, which reads both. With a null view the values of the previous
    // view stay in force.
    if (view) {
        safeArea = view->safeArea;
        source = view->source;
    }
    IsCheck = isCheck;
    SetAvaiable(value);
}

void UGUINativeAdUI::SetAvaiable(bool value) {
    if (nativeAdType == NativeAdType::None)
        return;
    InitAd();
    // adTool must be set by now; OnDisable and OnDestroy check that with CanReachFacade before
    // they call this.
    IAdTool& ads = *AppServices::Instance().adTool;
    if (nativeAdType == NativeAdType::LevelComplete) {
        if (value) {
            isShow = ads.ShowNativeDefault(*this, source, [] {});
        } else {
            ads.HideNativeDefault(source);
            isShow = false;
        }
    } else if (nativeAdType == NativeAdType::Banner) {
        if (value) {
            isShow = ads.ShowBannerDefault(*this, source);
        } else {
            ads.HideBannerDefault(source);
            isShow = false;
        }
        // The view's content moves up above a banner that is on screen.
        if (safeArea)
            safeArea->SetOfficeBottom(value && isShow ? height : 0);
    }
    // Wanted and shown gives backdrop and bg; wanted but not shown gives backdrop and placeholder;
    // not wanted turns all three off.
    SetShown(unReadyView, value && !isShow);
    SetShown(adbgRoot, value);
    SetShown(bg, isShow);
}

bool UGUINativeAdUI::IsAdAvaiable() const {
    IAdTool& ads = *AppServices::Instance().adTool;
    switch (nativeAdType) {
        case NativeAdType::LevelComplete:
            return ads.IsNativeAvaiable();
        case NativeAdType::Banner:
            return ads.IsBannerAvaiable();
        case NativeAdType::None:
            break;
    }
    return false;
}

// Turns the slot's frame rectangle, measured from the bottom, into device pixels from the top
// left. With a device of 1080 x 1920 and a frame 540 wide, toPixels is 2; a slot at y 50 with
// height 100 gets a top of 1920 - 150 * 2 = 1620. The size is taken from InitAd's rootSize, not
// from the measured rectangle.
engine::Rect UGUINativeAdUI::AdScreenRect() const {
    if (!root)
        return {};
    // The canvas is in screen pixels of the device; the UI draws it into the frame at its scale.
    const engine::Rect onScreen = engine::RectTransformUtility::ScreenRect(*root);
    const engine::Vec2 frame = engine::Engine::Instance().Ui().ScreenSize();
    const engine::Vec2 device = DeviceScreen();
    const float toPixels = frame.x > 0 ? device.x / frame.x : 1;
    const float left = onScreen.x * toPixels;
    const float top = device.y - (onScreen.y + onScreen.height) * toPixels;
    return {left, top, rootSize.x, rootSize.y};
}

void UGUINativeAdUI::OnEnable() {
    InitAd();
}

void UGUINativeAdUI::Update() {
    if (nativeAdType == NativeAdType::None || isShow || !IsCheck)
        return;
    // The test is for below zero, so at 0.25 s a frame the count goes from 1 to -0.25 in five
    // frames and the sixth asks again.
    if (time < 0) {
        time = IntervalCheckTime;
        SetAvaiable(true);
    } else {
        // Real time: a paused board does not hold an ad back.
        time -= engine::Engine::Instance().GetTime().unscaledDeltaTime();
    }
}

bool UGUINativeAdUI::CanReachFacade() const {
    // While the engine takes the app-lifetime objects down, the ads go with them unasked.
    engine::Engine* engine = engine::Engine::TryInstance();
    // The order matters: Instance() is reached only after Exists() has confirmed the services.
    return engine && !singleton_detail::ShuttingDown(*engine) && AppServices::Exists() &&
           AppServices::Instance().adTool;
}

// IsCheck is left as it was, so an ad that was wanted is tried for again once the slot is updated
// anew.
void UGUINativeAdUI::OnDisable() {
    if (isShow && CanReachFacade())
        SetAvaiable(false);
}

// If OnDisable has already hidden the ad, isShow is false and nothing is asked twice.
void UGUINativeAdUI::OnDestroy() {
    if (isShow && CanReachFacade())
        SetAvaiable(false);
}

}  // namespace zentrapix
