#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace zentrapix {

// Registers the screen cut-out adapters, with their template fields:
//
// - "CutoutSafeArea": "isDisposeBannerOffice", "officeBottom".
// - "CutoutTitleAdapter": "defaultHeight".
// - "ScreenCutoutCamera": "cutoutSize", "normalSize" ([x, y, width, height] viewport fractions).
// - "ScreenAdapt": "m_Parent", "m_Mine" (paths).
// - "UIAdaptive": "standard_width", "standard_height".
void RegisterCutoutTemplateReaders(engine::ComponentRegistry& registry);

}  // namespace zentrapix
