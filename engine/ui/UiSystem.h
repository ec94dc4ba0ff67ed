#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Camera;
class Canvas;
class Font;
class Graphic;
class Resources;
class Sprite;

// A graphic under a screen point, top-most first.
struct RaycastHit {
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;  // the canvas that sorts it
    const Camera* camera = nullptr;  // null for overlay canvases
    bool interactable = true;        // every canvas group above it is interactable
};

// The engine's drawing service: knows the enabled cameras and canvases, the screen size, the default
// font, and builds the order in which the frame is drawn and raycast. Registers the loaders for
// sprites (".png") and fonts with the resources.
class UiSystem {
  public:
    explicit UiSystem(Resources& resources);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The frame's size in layout pixels (the renderer's; 1080 x 1920 by default).
    Vec2 ScreenSize() const { return m_ScreenSize; }
    void SetScreenSize(Vec2 size);

    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    // Enabled cameras and root canvases, in hierarchy order.
    std::vector<Camera*> Cameras() const;
    std::vector<Canvas*> RootCanvases() const;

    // Lays out the root canvases, then lists every graphic to draw, in order.
    DrawList BuildDrawList();
    // Raycast targets under a screen point (layout pixels, y up), top-most first: only graphics that
    // are drawn, inside their masks and camera viewport, under groups that block raycasts.
    std::vector<RaycastHit> RaycastAll(Vec2 screenPoint);

    // The text font when a Text has none: a CJK sans-serif found through fontconfig (logged null if
    // the system has none).
    std::shared_ptr<Font> DefaultFont();
    // A white rounded-corner square for a corner radius in pixels, sliced so that it stretches.
    std::shared_ptr<Sprite> RoundedCornerSprite(int radiusPixels);

  private:
    Vec2 m_ScreenSize{1080, 1920};
    std::vector<Handle<Camera>> m_Cameras;
    std::vector<Handle<Canvas>> m_Canvases;
    std::shared_ptr<Font> m_DefaultFont;
    bool m_DefaultFontLooked = false;
    std::map<int, std::shared_ptr<Sprite>> m_RoundedCorners;
};

}  // namespace engine
