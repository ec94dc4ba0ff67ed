#include "ui/CutoutTitleAdapter.h"

#include "ui/ScreenCutout.h"
#include "ui/UIExtension.h"

namespace zentrapix {

void CutoutTitleAdapter::Refresh() {
    engine::Node& bar = GetNode();
    const float reach = ScreenCutout::IsCutoutScreen() ? ScreenCutout::GetTopHeight() : 0.f;
    const float height = defaultHeight + reach;
    // The top edge first, then the bottom edge from it, so the bar's height is exact whatever its pivot.
    UIExtension::SetOffsetMax(bar, {UIExtension::OffsetMax(bar).x, reach});
    UIExtension::SetOffsetMin(bar, {UIExtension::OffsetMin(bar).x, reach - height});
}

}  // namespace zentrapix
