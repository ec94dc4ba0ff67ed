#pragma once

#include "engine/core/Affine2D.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace zentrapix {

// Shrinks its camera's viewport on a cut-out screen, leaving 2 % of the screen clear at the top and
// at the bottom. Applied when it starts.
class ScreenCutoutCamera : public engine::Component {
  public:
    // Viewport fractions: x, y, width, height.
    engine::Rect cutoutSize{0, 0.02f, 1, 0.96f};
    engine::Rect normalSize{0, 0, 1, 1};

    // Picks the viewport for the current screen and gives it to the camera.
    void RefreshViewRect();
    // The viewport in use.
    engine::Rect GetViewrectSize() const { return m_ViewRect; }

  protected:
    void Awake() override;
    void Start() override { RefreshViewRect(); }

  private:
    engine::Handle<engine::Camera> m_Camera;
    engine::Rect m_ViewRect{0, 0, 1, 1};
};

}  // namespace zentrapix
