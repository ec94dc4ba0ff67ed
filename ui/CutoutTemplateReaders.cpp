/*
 * Ties the component names used in templates to lambdas that fill a new component's public fields
 * through a FieldReader. Fields are passed by reference, so values land straight in the component.
 * The name strings are what templates are matched against, so renaming one means changing the
 * templates too.
 */
#include "ui/CutoutTemplateReaders.h"

#include <vector>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "ui/CutoutSafeArea.h"
#include "ui/CutoutTitleAdapter.h"
#include "ui/ScreenAdapt.h"
#include "ui/ScreenCutoutCamera.h"
#include "ui/UIAdaptive.h"

namespace zentrapix {

namespace {

using engine::FieldReader;

// Reads a list of four numbers into a rectangle: [0, 0, 1, 0.9] gives x 0, y 0, width 1 and height
// 0.9. A list of another length is reported, and out keeps the value it had.
void ReadViewport(FieldReader& f, std::string_view key, engine::Rect& out) {
    std::vector<float> v;
    if (!f.Read(key, v))
        return;
    if (v.size() == 4)
        out = {v[0], v[1], v[2], v[3]};
    else
        f.ReportError(key, "expected [x, y, width, height]");
}

}  // namespace

void RegisterCutoutTemplateReaders(engine::ComponentRegistry& registry) {
    registry.Register<CutoutSafeArea>("CutoutSafeArea", [](CutoutSafeArea& c, FieldReader& f) {
        f.Read("isDisposeBannerOffice", c.isDisposeBannerOffice);
        f.Read("officeBottom", c.officeBottom);
    });
    registry.Register<CutoutTitleAdapter>("CutoutTitleAdapter", [](CutoutTitleAdapter& c, FieldReader& f) {
        f.Read("defaultHeight", c.defaultHeight);
    });
    registry.Register<ScreenCutoutCamera>("ScreenCutoutCamera", [](ScreenCutoutCamera& c, FieldReader& f) {
        ReadViewport(f, "cutoutSize", c.cutoutSize);
        ReadViewport(f, "normalSize", c.normalSize);
    });
    registry.Register<ScreenAdapt>("ScreenAdapt", [](ScreenAdapt& c, FieldReader& f) {
        f.Reference("m_Parent", c.m_Parent);
        f.Reference("m_Mine", c.m_Mine);
    });
    registry.Register<UIAdaptive>("UIAdaptive", [](UIAdaptive& c, FieldReader& f) {
        f.Read("standard_width", c.standard_width);
        f.Read("standard_height", c.standard_height);
    });
}

}  // namespace zentrapix
