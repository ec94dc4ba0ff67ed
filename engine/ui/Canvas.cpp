/*
 * Fits a root canvas's node to the screen, or to its camera's pixel rectangle, and answers
 * questions about scale, camera and sorting layer. Nested canvases take scale and camera from the
 * outermost enabled canvas and leave their own rectangle alone. Setters refit only while the
 * canvas is active; OnEnable picks up changes made before that.
 */
#include "engine/ui/Canvas.h"

#include <string>

#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::OnEnable() {
    Engine::Instance().Ui().Register(*this);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    Engine::Instance().Ui().Unregister(*this);
}

void Canvas::SetRenderMode(RenderMode mode) {
    m_RenderMode = mode;
    if (IsActiveAndEnabled())
        UpdateRootRect();
}

void Canvas::SetWorldCamera(Camera* camera) {
    m_Camera = camera;
    if (IsActiveAndEnabled())
        UpdateRootRect();
}

std::string_view Canvas::SortingLayerName() const {
    return SortingLayer::NameFromId(m_SortingLayer);
}

bool Canvas::SetSortingLayerName(std::string_view name) {
    const int id = SortingLayer::IdFromName(name);
    // A negative id means the name is unknown; the old layer then stays in force.
    if (id < 0) {
        Log::Warning("Unknown sorting layer \"" + std::string(name) + "\" on " + GetNode().Path());
        return false;
    }
    m_SortingLayer = id;
    return true;
}

void Canvas::SetSortingLayerId(int id) {
    if (SortingLayer::NameFromId(id).empty()) {
        Log::Warning("Unknown sorting layer id " + std::to_string(id) + " on " + GetNode().Path());
        return;
    }
    m_SortingLayer = id;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    if (root != this)
        return root->ScaleFactor();
    // An active scaler overrides the factor stored by SetScaleFactor.
    if (const auto* scaler = GetNode().GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled()) {
        const Rect pixels = PixelRect();
        return scaler->ComputeScaleFactor(pixels.Size());
    }
    return m_ScaleFactor;
}

void Canvas::SetScaleFactor(float factor) {
    // UpdateRootRect divides by the scale, so zero and negative factors are ignored.
    if (factor <= 0)
        return;
    m_ScaleFactor = factor;
    if (IsActiveAndEnabled())
        UpdateRootRect();
}

const Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    // Walks to the very top instead of stopping at the first canvas, skipping disabled ones on the
    // way.
    for (const Node* n = GetNode().Parent(); n; n = n->Parent())
        if (const Canvas* c = n->GetComponent<Canvas>(); c && c->Enabled())
            root = c;
    return root;
}

bool Canvas::IsRootCanvas() const {
    return RootCanvas() == this;
}

Camera* Canvas::DrawingCamera() const {
    const Canvas* root = RootCanvas();
    if (root->m_RenderMode != RenderMode::ScreenSpaceCamera)
        return nullptr;
    Camera* camera = root->m_Camera.Get();
    // A missing or inactive camera gives null, and callers then treat the canvas as an overlay in
    // screen pixels.
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

Affine2D Canvas::WorldToScreen() const {
    const Camera* camera = DrawingCamera();
    return camera ? camera->WorldToScreenMatrix() : Affine2D{};
}

Rect Canvas::PixelRect() const {
    if (const Camera* camera = DrawingCamera())
        return camera->PixelRect();
    const Vec2 screen = Engine::Instance().Ui().ScreenSize();
    return {0, 0, screen.x, screen.y};
}

void Canvas::UpdateRootRect() {
    if (!IsRootCanvas())
        return;
    const Rect pixels = PixelRect();
    const float scale = ScaleFactor();
    const Camera* camera = DrawingCamera();
    // World units per screen pixel: 1 for overlays, the camera's for camera canvases.
    const float worldPerPixel = camera ? 1.f / camera->WorldToScreenMatrix().a : 1.f;
    const Vec2 center = camera ? camera->ScreenToWorldPoint(pixels.Center()) : pixels.Center();

    Node& node = GetNode();
    const Vec2 middle{0.5f, 0.5f};
    if (node.AnchorMin() != middle || node.AnchorMax() != middle)
        node.SetAnchors(middle, middle);
    if (node.Pivot() != middle)
        node.SetPivot(middle);
    // With both anchors on one point, the size delta is the full size: 1920x1080 pixels at scale 2
    // give 960x540 units.
    node.SetSizeDelta(pixels.Size() / scale);
    if (node.Rotation() != 0)
        node.SetRotation(0);
    const Vec2 parentScale = node.Parent() ? node.Parent()->LossyScale() : Vec2{1, 1};
    const float worldScale = scale * worldPerPixel;
    // Dividing by the parent's scale cancels it, so the canvas ends up at worldScale in the world:
    // 2 under a parent scaled by 4 needs a local 0.5. A zero parent scale cannot be cancelled, so
    // the local scale is left as it was.
    if (parentScale.x != 0 && parentScale.y != 0)
        node.SetLocalScale({worldScale / parentScale.x, worldScale / parentScale.y, 1});
    if (node.Position().xy() != center)
        node.SetPosition(Vec3(center, node.LocalPosition().z));
}

Vec2 ScreenCentreOf(const Node& node) {
    const Vec2 world = node.LocalToWorld().Apply(node.LocalRect().Center());
    const Canvas* canvas = node.GetComponentInParent<Canvas>();
    // WorldToScreen looks up the root itself, so the nearest canvas will do. Without a canvas,
    // world coordinates are returned unchanged.
    return canvas ? canvas->WorldToScreen().Apply(world) : world;
}

}  // namespace engine
