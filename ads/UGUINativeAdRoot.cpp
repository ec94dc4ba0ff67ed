/*
 * Keeps one holder of ad slots in the persistent scene and hands views the slot of the type they
 * ask for. Create looks for a live root through Existing, instantiates the template when there is
 * none, runs Init and then reads adDic through SlotOf. Init has to come before SlotOf, because
 * adDic is empty until the child nodes have been walked.
 */
#include "ads/UGUINativeAdRoot.h"

#include "app/SingletonSupport.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SortingLayer.h"

namespace zentrapix {

UGUINativeAdRoot* UGUINativeAdRoot::Existing() {
    engine::Engine* engine = engine::Engine::TryInstance();
    if (!engine)
        return nullptr;
    // A root whose node is being destroyed is passed over, so Create makes a new one instead of
    // handing out slots that are about to go.
    for (UGUINativeAdRoot* root :
         engine->Scenes().PersistentScene().Root().GetComponentsInChildren<UGUINativeAdRoot>(true))
        if (!root->GetNode().IsDestroying())
            return root;
    return nullptr;
}

UGUINativeAdUI* UGUINativeAdRoot::Create(BaseView&, engine::Node*, NativeAdType type) {
    if (type == NativeAdType::None)
        return nullptr;
    UGUINativeAdRoot* root = Existing();
    if (!root) {
        engine::Engine* engine = engine::Engine::TryInstance();
        // During shutdown the caller gets null rather than a new node in an engine that is being
        // taken down.
        if (!engine || singleton_detail::ShuttingDown(*engine))
            return nullptr;
        engine::Node* made =
            engine::Template::InstantiateFrom(kTemplatePath, engine->Scenes().PersistentScene().Root());
        root = made ? made->GetComponent<UGUINativeAdRoot>() : nullptr;
        if (!root) {
            engine::Log::Error(std::string("UGUINativeAdRoot: the template ") + kTemplatePath +
                               " has no UGUINativeAdRoot at its root");
            return nullptr;
        }
    }
    root->Init();
    return root->SlotOf(type);
}

UGUINativeAdUI* UGUINativeAdRoot::SlotOf(NativeAdType type) const {
    auto found = adDic.find(type);
    return found == adDic.end() ? nullptr : found->second.Get();
}

void UGUINativeAdRoot::Init() {
    if (isInit)
        return;
    // The work below is done once per root: child slots added later are not entered in adDic, and
    // the reference resolution stays the device size of that moment.
    isInit = true;
    engine::Node& node = GetNode();
    auto* canvas = node.GetComponent<engine::Canvas>();
    if (!canvas)
        canvas = &node.AddComponent<engine::Canvas>();
    // Above every view, whatever camera the scene brings.
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingLayerId(engine::SortingLayer::ForwardUI);
    canvas->SetSortingOrder(kSortingOrder);
    canvas->SetOverrideSorting(true);

    // One canvas unit is one pixel of the device's screen, as the ad SDK measures; the slots scale
    // themselves from layout units to those pixels.
    canvasScaler = node.GetComponent<engine::CanvasScaler>();
    if (!canvasScaler)
        canvasScaler = &node.AddComponent<engine::CanvasScaler>();
    const engine::Device& device = engine::Engine::Instance().GetDevice();
    canvasScaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    canvasScaler->SetReferenceResolution(
        {static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight())});
    canvasScaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    // Match 0 follows the width alone: a device 1080 pixels wide drawn in a frame 540 wide gives a
    // scale of 0.5, which UGUINativeAdUI::AdScreenRect undoes with the same width ratio.
    canvasScaler->SetMatchWidthOrHeight(0);

    for (size_t i = 0; i < node.ChildCount(); ++i) {
        engine::Node& child = *node.Child(i);
        auto* slot = child.GetComponent<UGUINativeAdUI>();
        if (!slot)
            continue;
        if (slot->nativeAdType == NativeAdType::None) {
            engine::Log::Error(" native ad type failed " + child.Name());
            continue;
        }
        // When two children carry the same type, the later one replaces the earlier.
        adDic[slot->nativeAdType] = slot;
    }
}

}  // namespace zentrapix
