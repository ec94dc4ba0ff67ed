#pragma once

#include <string_view>

#include "engine/core/Affine2D.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace engine {

class ComponentRegistry;

enum class RenderMode {
    ScreenSpaceOverlay,  // drawn after every camera, straight onto the screen
    ScreenSpaceCamera,   // drawn by its world camera (as an overlay while it has none)
};

// The root of drawn UI. A root canvas (one with no canvas above it) keeps its node's rectangle over
// the whole screen, or over its camera's viewport, scaled by its CanvasScaler. A nested canvas draws
// with its root unless it overrides sorting, in which case it sorts on its own like a root canvas.
class Canvas : public Component {
  public:
    RenderMode GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode);
    Camera* WorldCamera() const { return m_Camera.Get(); }
    void SetWorldCamera(Camera* camera);

    int SortingLayerId() const { return m_SortingLayer; }
    std::string_view SortingLayerName() const;
    // False (logged, layer unchanged) for a name that is not a sorting layer.
    bool SetSortingLayerName(std::string_view name);
    void SetSortingLayerId(int id);
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool value) { m_OverrideSorting = value; }

    // The scale from canvas units to screen pixels: the scaler's, else the canvas's own.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);

    bool IsRootCanvas() const;
    // The top-most enabled canvas of this tree (this one when it is the root).
    const Canvas* RootCanvas() const;
    // The camera that draws this tree, or null when it draws as an overlay.
    Camera* DrawingCamera() const;
    // World space of this tree to screen units.
    Affine2D WorldToScreen() const;
    // The screen rectangle the root canvas covers.
    Rect PixelRect() const;

    // Root canvases place their node over the screen; the UI system calls this before drawing.
    void UpdateRootRect();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Templates bind the camera reference before the canvas wakes.
    friend void RegisterUiTemplateReaders(ComponentRegistry& registry);

    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> m_Camera;
    int m_SortingLayer = 0;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    float m_ScaleFactor = 1;
};

// The centre of a node's rectangle on the screen, through the canvas it is drawn on: where a tap
// on it lands.
Vec2 ScreenCentreOf(const Node& node);

}  // namespace engine
