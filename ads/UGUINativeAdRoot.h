#pragma once

#include <map>
#include <string_view>

#include "ads/UGUINativeAdUI.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasScaler.h"

namespace zentrapix {

class BaseView;

// The app's one holder of native-ad slots: a canvas of its own above every view, made on first
// use from the template "View/Ads/NativeAdRoot" and kept across scene loads, with one slot per type.
class UGUINativeAdRoot final : public engine::Component {
  public:
    static constexpr char kTemplatePath[] = "View/Ads/NativeAdRoot";
    static constexpr int kSortingOrder = 30000;
    static constexpr std::string_view TypeName() { return "UGUINativeAdRoot"; }

    // The shared slot of `type` (the root is made on the first call), or null for None or a type
    // the template has no slot for. `parent` is not used: every view shares the one slot.
    static UGUINativeAdUI* Create(BaseView& view, engine::Node* parent, NativeAdType type);
    // The root made so far in this engine run, or null.
    static UGUINativeAdRoot* Existing();

    UGUINativeAdUI* SlotOf(NativeAdType type) const;

    std::map<NativeAdType, engine::Handle<UGUINativeAdUI>> adDic;
    engine::Handle<engine::CanvasScaler> canvasScaler;
    bool isInit = false;

  private:
    void Init();
};

}  // namespace zentrapix
