#pragma once

namespace engine {
class ComponentRegistry;
class FieldReader;
}  // namespace engine

namespace zentrapix {

class AnimateView;
class BaseView;

// Template fields of the view bases, for the readers of concrete views to call:
//
//     registry.Register<PauseView>("PauseView", [](PauseView& v, engine::FieldReader& f) {
//         BindAnimateViewFields(v, f);
//         f.Reference("btnResume", v.btnResume);
//     });
//
// BaseView: "adParent" (node), "mMaskBtn", "mCloseBtn" (buttons). AnimateView adds "_animator" and
// "anims" (paths of the animated parts: a node, or "Path:Type" to name the component).
void BindBaseViewFields(BaseView& view, engine::FieldReader& fields);
void BindAnimateViewFields(AnimateView& view, engine::FieldReader& fields);

// Registers the view layer's own components: "ClickEventBinding" ("keyButton", "keyCode" by key
// name, default "Escape"), "CanvasLayer" ("selfCanvas"), "ParticleLayer", "ButtonAudio" and
// "ButtonAudioIgnore".
void RegisterUiComponentReaders(engine::ComponentRegistry& registry);

}  // namespace zentrapix
