/*
 * Teaches the template system how to fill the ad components: a type name leads to a registered
 * function that copies named template fields into the component. Links to other objects go through
 * Reference and plain values through Read. A member that is not listed here is left untouched by
 * its reader.
 */
#include "ads/AdTemplateReaders.h"

#include "ads/AdCardView.h"
#include "ads/SponsorCardView.h"
#include "ads/UGUINativeAdRoot.h"
#include "ads/UGUINativeAdUI.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"

namespace zentrapix {

namespace {

using engine::EnumName;

// The spellings a template may use for nativeAdType; a new enumerator needs a row here before a
// template can name it.
constexpr EnumName<NativeAdType> kNativeAdTypes[] = {{"None", NativeAdType::None},
                                                     {"Banner", NativeAdType::Banner},
                                                     {"LevelComplete", NativeAdType::LevelComplete}};

}  // namespace

void RegisterAdTemplateReaders(engine::ComponentRegistry& registry) {
    // No reader function is given, so this component takes no fields here.
    registry.Register<UGUINativeAdRoot>("UGUINativeAdRoot");
    // The strings are keys in the template data: renaming a member leaves them alone, renaming a
    // key means changing the templates too.
    registry.Register<UGUINativeAdUI>("UGUINativeAdUI", [](UGUINativeAdUI& c, engine::FieldReader& f) {
        f.Reference("adbgRoot", c.adbgRoot);
        f.Reference("unReadyView", c.unReadyView);
        f.Reference("bg", c.bg);
        f.Reference("root", c.root);
        f.Reference("icon", c.icon);
        f.Reference("btn", c.btn);
        f.Reference("desc", c.desc);
        f.Reference("title", c.title);
        f.Reference("img", c.img);
        f.Read("btnBgColor", c.btnBgColor);
        f.Read("titleColor", c.titleColor);
        f.Read("descTextColor", c.descTextColor);
        f.Read("imgBgColor", c.imgBgColor);
        f.Read("bgColor", c.bgColor);
        // The table turns text into the enumerator: "Banner" becomes NativeAdType::Banner.
        f.Read("nativeAdType", c.nativeAdType, kNativeAdTypes);
        f.Read("rootPos", c.rootPos);
    });
    registry.Register<AdCardView>("AdCardView", [](AdCardView& c, engine::FieldReader& f) {
        f.Reference("txtKind", c.txtKind);
        f.Reference("txtCountdown", c.txtCountdown);
        f.Reference("countdownRoot", c.countdownRoot);
        f.Reference("txtHint", c.txtHint);
        f.Reference("btnClose", c.btnClose);
        f.Reference("btnAction", c.btnAction);
        f.Reference("rewardBadge", c.rewardBadge);
        f.Reference("txtBadge", c.txtBadge);
    });
    registry.Register<SponsorCardView>("SponsorCardView", [](SponsorCardView& c, engine::FieldReader& f) {
        f.Reference("card", c.card);
        f.Reference("btnAction", c.btnAction);
    });
}

}  // namespace zentrapix
