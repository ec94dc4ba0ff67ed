/*
 * Turns the cut-out heights and the banner room into the rectangle's vertical offsets.
 */
#include "ui/CutoutSafeArea.h"

#include "ui/ScreenCutout.h"
#include "ui/UIExtension.h"

namespace zentrapix {

void CutoutSafeArea::SetOfficeBottom(float value) {
    if (!isDisposeBannerOffice)
        return;
    officeBottom = value;
    Refresh();
}

void CutoutSafeArea::Refresh() {
    const bool cutout = ScreenCutout::IsCutoutScreen();
    const float bottom = (cutout ? ScreenCutout::GetBottomHeight() : 0.f) + officeBottom;
    // Negative because the top edge moves down from its anchor: a height of 90 gives -90.
    const float top = cutout ? -ScreenCutout::GetTopHeight() : 0.f;
    UIExtension::SetOffsetMin(GetNode(), {0, bottom});
    UIExtension::SetOffsetMax(GetNode(), {0, top});
}

}  // namespace zentrapix
