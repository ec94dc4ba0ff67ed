#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace zentrapix {

// Registers the animated and two-state parts of views, with their template fields:
//
// - "CommonAnimation": the switches "point", "angle", "scale", "color", "alpha", "size",
//   "fillAmount"; their lists "pointList" ... "fillAmountList" ([x, y, z] vectors, colours, numbers,
//   [w, h] sizes); "pointDelayTime" ... and "pointTime" ...; "space" ("Self" or "World"); "isLoop",
//   "isPingPong", "isFoward", "isAutoPlay", "isBackInit", "isDisappear", "isPause", "isStop";
//   "disType" ("Destroy" or "Disable").
// - "ScaleTweener": "MaxScale", "time". "UIEffect": "effectType" ("None" or "Zoom"). "Rotate".
//   "AutoRotation": "speed", "isForward".
// - "LoopText": "text", "canvasGroup", "fitter", "root" (paths).
// - "ButtonSwitchObj": "btn", "onGo", "offGo" (paths). "ButtonSwitchSprite": "spriteOn", "spriteOff"
//   (picture paths). "StatuImage": "Sprites" (picture paths).
void RegisterUiAnimTemplateReaders(engine::ComponentRegistry& registry);

}  // namespace zentrapix
