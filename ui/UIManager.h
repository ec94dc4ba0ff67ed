#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "ui/UIType.h"

namespace zentrapix {

// The view loader: loads each view's template once, keeps one live view object per descriptor under
// the view root "CanvasRoot", and gives every view its drawing order. Views are created the first
// time their descriptor is used and live for the rest of the run (shown and hidden, not destroyed).
//
// The view root and the UI camera (the object "uiCamera") are found in the loaded scenes and kept
// across scene loads; where a scene has none they are made under the survive-scene-loads root, the
// camera drawing "ForwardUI" and not "OutUI". Made by the launch sequence; main thread only.
class UIManager : public Singleton<UIManager> {
  public:
    static constexpr char LAYER_FORWARD_UI[] = "ForwardUI";
    static constexpr int LAYER_FORWARD_UI_ID = engine::Layer::ForwardUI;
    static constexpr char kViewRootName[] = "CanvasRoot";
    static constexpr char kUICameraName[] = "uiCamera";
    // Sorting orders of the views are a hundred apart; the parts inside a view sort in between.
    static constexpr int kOrderStep = 100;

    // The live view object of `uiType`, made on first use; null (logged) when its template cannot be
    // loaded. With refreshLayer the view is also brought to the front and its cut-out config
    // announced (UI_UPDATE_CUTOUT).
    engine::Node* GetSingleUI(const UIType& uiType, bool refreshLayer = false);
    // The live view object, or null; never makes one.
    engine::Node* FindSingleUI(const UIType& uiType) const;
    engine::Camera* GetUICamera();
    engine::Node& ViewRoot();

    // The steps of GetSingleUI.
    // A click sound on every button below `root` not marked ButtonAudioIgnore.
    void InitButtonAudio(engine::Node& root);
    // A sorting canvas on "ForwardUI", and the render layer "ForwardUI" on the whole view.
    void InitLayer(const UIType& uiType, engine::Node& root);
    // Front-most among the views; drawn as the descriptor says; scaled from the reference layout.
    void InitCanvas(const UIType& uiType, engine::Node& root);
    // The view at index i among the view root's children sorts at i * 100 + 100; its auto-layer
    // parts follow it.
    void RefreshActiveOrdering();

    // Analytics through the view layer's sink: pairs flattened ("Page", "HomeView", ...) or a map.
    static void SendAnalytics(const std::string& event, const std::vector<std::string>& args);
    static void SendAnalytics(const std::string& event, const std::map<std::string, std::string>& args);

    // --- operations no flow of the app uses yet --------------------------------------------------
    // Loads the template in the background unless it is cached; then `complete` runs (on a later
    // frame). When it is cached already nothing happens, `complete` included.
    void PreloadObject(const UIType& uiType, std::function<void()> complete);
    // The same, to co_await in a routine.
    static engine::Routine PreLoadObject(const UIType& uiType);
    bool HasTemplate(const UIType& uiType) const { return _Assets.count(&uiType) > 0; }
    // Destroys the live object (at the frame's end) and forgets it.
    void DestroySingleUI(const UIType& uiType);
    // The active canvases under the view root.
    std::vector<engine::Canvas*> GetActiveView() const;
    // The sorting order of the last active canvas; 100 when that is not positive; 0 without one.
    int GetLastLayerIndex() const;
    // `layer` on root and everything below it.
    static void InitTransformLayer(engine::Node& root, int layer);
    void SetUICameraClearFlags(engine::CameraClearFlags flags);
    // World units to screen units through the UI camera.
    engine::Vec2 World2ScreenPosition(engine::Vec2 world);

  private:
    friend class Singleton<UIManager>;
    UIManager();

    // Finds or makes the view root and the camera, if the ones held are gone.
    void AcquireSceneObjects();
    std::shared_ptr<engine::Template> TemplateOf(const UIType& uiType);

    // Template per descriptor, kept for the whole run.
    std::map<const UIType*, std::shared_ptr<engine::Template>> _Assets;
    // Live view object per descriptor.
    std::map<const UIType*, engine::Handle<engine::Node>> _UIDict;
    engine::Handle<engine::Node> _canvas;
    engine::Handle<engine::Camera> _uiCamera;
};

}  // namespace zentrapix
