/*
 * Owns the view root and the UI camera, builds views from templates and keeps their drawing order.
 * AcquireSceneObjects finds or creates the root and camera, and ViewRoot and GetUICamera run it
 * first, so a lost object is replaced on next use. GetSingleUI returns the existing view of a
 * UIType or builds one from a cached template, and on request moves it to the front. Sorting
 * orders follow from the position of each view under the root and are renumbered whenever a view
 * is brought forward.
 */
#include "ui/UIManager.h"

#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SortingLayer.h"
#include "ui/BaseAutoLayer.h"
#include "ui/BaseView.h"
#include "ui/ButtonAudio.h"
#include "ui/ButtonAudioIgnore.h"
#include "ui/EventManager.h"
#include "ui/ViewAnalytics.h"

namespace zentrapix {

namespace {

engine::Node* FindNamed(engine::Scene& scene, std::string_view name) {
    // A node already marked for destruction counts as not found, so it is never adopted as root or
    // camera.
    engine::Node* node = scene.Root().FindInDescendants(name);
    return node && !node->IsDestroying() ? node : nullptr;
}

// The persistent scene first: that is where the objects end up.
engine::Node* FindInLoadedScenes(engine::Engine& engine, std::string_view name) {
    if (engine::Node* node = FindNamed(engine.Scenes().PersistentScene(), name))
        return node;
    return FindNamed(engine.Scenes().ActiveScene(), name);
}

void KeepAcrossSceneLoads(engine::Engine& engine, engine::Node& node) {
    engine.Scenes().DontDestroyOnLoad(node);
}

engine::Canvas& CanvasOf(engine::Node& root) {
    auto* canvas = root.GetComponent<engine::Canvas>();
    return canvas ? *canvas : root.AddComponent<engine::Canvas>();
}

}  // namespace

UIManager::UIManager() {
    AcquireSceneObjects();
}

// Root and camera are checked separately, so losing one doesn't rebuild the other. While both are
// alive a call does nothing.
void UIManager::AcquireSceneObjects() {
    engine::Engine& engine = engine::Engine::Instance();
    if (!_canvas) {
        engine::Node* root = FindInLoadedScenes(engine, kViewRootName);
        if (root) {
            KeepAcrossSceneLoads(engine, *root);
            // The stack starts empty: whatever a scene left under the root goes. Out of the root at
            // once, so that the drawing order never counts it; destroyed at the frame's end.
            while (root->ChildCount() > 0) {
                engine::Node& stale = *root->Child(root->ChildCount() - 1);
                stale.SetParent(nullptr, false);
                engine::Destroy(stale);
            }
        } else {
            root = &engine.Scenes().PersistentScene().CreateNode(kViewRootName);
        }
        root->SetLayer(engine::Layer::ForwardUI);
        _canvas = root;
        // The entries belong to views of the earlier root. Templates don't depend on a root and
        // stay cached.
        _UIDict.clear();
    }
    if (!_uiCamera) {
        engine::Node* node = FindInLoadedScenes(engine, kUICameraName);
        if (node) {
            KeepAcrossSceneLoads(engine, *node);
            _uiCamera = node->GetComponent<engine::Camera>();
        } else {
            node = &engine.Scenes().PersistentScene().CreateNode(kUICameraName);
        }
        // Reached with a new node or with a found one that carries no camera; a found camera keeps
        // its own settings.
        if (!_uiCamera) {
            engine::Camera& camera = node->AddComponent<engine::Camera>();
            // Everything but the hidden views; above the scene's own cameras, which it leaves
            // visible underneath.
            camera.SetCullingMask(~engine::Layer::Mask(engine::Layer::OutUI));
            camera.SetClearFlags(engine::CameraClearFlags::Depth);
            camera.SetDepth(1);
            _uiCamera = &camera;
        }
    }
}

engine::Node& UIManager::ViewRoot() {
    AcquireSceneObjects();
    return *_canvas;
}

engine::Camera* UIManager::GetUICamera() {
    AcquireSceneObjects();
    return _uiCamera.Get();
}

// The pointer to the UIType is the key, so that object must outlive its entry. A failed load isn't
// stored, and the next call tries again.
std::shared_ptr<engine::Template> UIManager::TemplateOf(const UIType& uiType) {
    if (auto it = _Assets.find(&uiType); it != _Assets.end())
        return it->second;
    auto loaded = engine::Engine::Instance().GetResources().Load<engine::Template>(uiType.Path);
    if (!loaded) {
        engine::Log::Error("Load ui asset object failure:" + uiType.Path);
        return nullptr;
    }
    _Assets[&uiType] = loaded;
    return loaded;
}

engine::Node* UIManager::FindSingleUI(const UIType& uiType) const {
    auto it = _UIDict.find(&uiType);
    // An entry whose view has been destroyed elsewhere also gives null, which makes GetSingleUI
    // build a new view and overwrite the entry.
    return it == _UIDict.end() ? nullptr : it->second.Get();
}

engine::Node* UIManager::GetSingleUI(const UIType& uiType, bool refreshLayer) {
    // Must come before the lookup: acquiring a new root clears the dictionary.
    engine::Node& viewRoot = ViewRoot();
    engine::Node* view = FindSingleUI(uiType);
    if (!view) {
        const std::shared_ptr<engine::Template> source = TemplateOf(uiType);
        if (!source)
            return nullptr;
        // Built detached and named first, so that the view's creation already sees its name.
        std::unique_ptr<engine::Node> made = source->Build(viewRoot.GetLayer());
        made->SetName(uiType.Name);
        view = &viewRoot.AddChild(std::move(made));
        // Registered before the view is initialised, so a lookup made during its setup finds this
        // view.
        _UIDict[&uiType] = view;
        // A template whose root starts hidden wakes later; its view is set up now all the same.
        if (auto* baseView = view->GetComponent<BaseView>())
            baseView->EnsureInitialized();
    }
    // New views too: their buttons sound from the first show.
    InitButtonAudio(*view);
    // The event goes out last, when the view already has its layer, canvas and place in the order.
    if (refreshLayer) {
        InitLayer(uiType, *view);
        InitCanvas(uiType, *view);
        EventParams params;
        params.cutoutConfig_param1 = uiType.cutoutConfig;
        EventManager::Instance().DispatchUIEvent(EventID::UI_UPDATE_CUTOUT, params);
    }
    return view;
}

void UIManager::InitButtonAudio(engine::Node& root) {
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(true)) {
        engine::Node& node = button->GetNode();
        // Nodes that already have either component are skipped, so running this on each request
        // adds no second one.
        if (!node.GetComponent<ButtonAudioIgnore>() && !node.GetComponent<ButtonAudio>())
            node.AddComponent<ButtonAudio>();
    }
}

void UIManager::InitLayer(const UIType&, engine::Node& root) {
    engine::Canvas& canvas = CanvasOf(root);
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayerId(engine::SortingLayer::ForwardUI);
    // The engine raycasts every drawn canvas, so a view needs no hit-tester of its own.
    InitTransformLayer(root, engine::Layer::ForwardUI);
}

void UIManager::InitCanvas(const UIType& uiType, engine::Node& root) {
    engine::Node& viewRoot = ViewRoot();
    // Comes before the order is computed, which relies on this view being the last child.
    root.SetAsLastSibling();

    engine::Canvas& canvas = CanvasOf(root);
    const bool overlay = uiType.canvansConfig.cameraType == CameraType::Overlay;
    canvas.SetRenderMode(overlay ? engine::RenderMode::ScreenSpaceOverlay
                                 : engine::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(GetUICamera());
    canvas.SetSortingLayerId(engine::SortingLayer::ForwardUI);
    // The child count includes this view: as the third child it gets 3 * kOrderStep, the same
    // value RefreshActiveOrdering gives index 2.
    canvas.SetSortingOrder(static_cast<int>(viewRoot.ChildCount()) * kOrderStep);
    canvas.SetOverrideSorting(true);

    auto* scaler = root.GetComponent<engine::CanvasScaler>();
    if (!scaler)
        scaler = &root.AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetScreenMatchMode(uiType.canvansConfig.screenMatchMode);
    scaler->SetMatchWidthOrHeight(uiType.canvansConfig.matchWidthOrHeight);

    // Moving this view to the end shifts the views that were behind it in the list, so all are
    // renumbered.
    RefreshActiveOrdering();
}

void UIManager::RefreshActiveOrdering() {
    engine::Node& viewRoot = ViewRoot();
    for (size_t i = 0; i < viewRoot.ChildCount(); ++i) {
        engine::Node& view = *viewRoot.Child(i);
        // The first view gets kOrderStep, not 0, and neighbours lie one step apart.
        const int order = static_cast<int>(i) * kOrderStep + kOrderStep;
        if (auto* canvas = view.GetComponent<engine::Canvas>())
            canvas->SetSortingOrder(order);
        for (BaseAutoLayer* part : view.GetComponentsInChildren<BaseAutoLayer>(true))
            part->RefreshLayer(order);
    }
}

void UIManager::SendAnalytics(const std::string& event, const std::vector<std::string>& args) {
    AnalyticsParams params;
    // Reads key and value in turn; five arguments make two pairs and the fifth is reported below.
    for (size_t i = 0; i + 1 < args.size(); i += 2)
        params.emplace_back(args[i], args[i + 1]);
    if (args.size() % 2 != 0)
        engine::Log::Warning("SendAnalytics " + event + ": the last parameter '" + args.back() +
                             "' has no value and is left out");
    ViewAnalytics::Send(event, std::move(params));
}

void UIManager::SendAnalytics(const std::string& event, const std::map<std::string, std::string>& args) {
    ViewAnalytics::Send(event, AnalyticsParams(args.begin(), args.end()));
}

void UIManager::PreloadObject(const UIType& uiType, std::function<void()> complete) {
    if (HasTemplate(uiType))
        return;
    // The lambda captures nothing, because captures would die with the temporary lambda while the
    // coroutine is suspended. The callback is copied into the coroutine's frame; the UIType is
    // held by reference and must outlive the load.
    engine::Engine::Instance().StartRoutine(
        [](const UIType& type, std::function<void()> done) -> engine::Routine {
            co_await PreLoadObject(type);
            if (done)
                done();
        }(uiType, std::move(complete)));
}

// Static, and it asks for the instance anew after the wait rather than holding a pointer to the
// manager across it.
engine::Routine UIManager::PreLoadObject(const UIType& uiType) {
    if (Exists() && Instance().HasTemplate(uiType))
        co_return;
    auto request = engine::Engine::Instance().GetResources().LoadAsync<engine::Template>(uiType.Path);
    co_await request;
    // The loader may have been replaced while the file was read.
    if (!Exists())
        co_return;
    // If TemplateOf stored the template during the wait, emplace keeps that entry.
    if (request->asset)
        Instance()._Assets.emplace(&uiType, request->asset);
    else
        engine::Log::Error("Load ui asset object failure:" + uiType.Path);
}

void UIManager::DestroySingleUI(const UIType& uiType) {
    auto it = _UIDict.find(&uiType);
    if (it == _UIDict.end())
        return;
    if (engine::Node* view = it->second.Get())
        engine::Destroy(*view);
    // Erased at once, though the node itself goes later, so the next GetSingleUI builds a fresh
    // view. The template stays cached.
    _UIDict.erase(it);
}

std::vector<engine::Canvas*> UIManager::GetActiveView() const {
    // Reads the root without acquiring it, so a lost root gives an empty list.
    return _canvas ? _canvas->GetComponentsInChildren<engine::Canvas>(false) : std::vector<engine::Canvas*>{};
}

int UIManager::GetLastLayerIndex() const {
    const std::vector<engine::Canvas*> canvases = GetActiveView();
    if (canvases.empty())
        return 0;
    // Takes the last canvas in the list, which may be one nested inside a view. An order of zero
    // or below is reported as kOrderStep.
    const int order = canvases.back()->SortingOrder();
    return order > 0 ? order : kOrderStep;
}

void UIManager::InitTransformLayer(engine::Node& root, int layer) {
    root.SetLayerRecursively(layer);
}

// The setting lives on the camera itself; one created later by AcquireSceneObjects starts with
// Depth again.
void UIManager::SetUICameraClearFlags(engine::CameraClearFlags flags) {
    if (engine::Camera* camera = GetUICamera())
        camera->SetClearFlags(flags);
}

engine::Vec2 UIManager::World2ScreenPosition(engine::Vec2 world) {
    engine::Camera* camera = GetUICamera();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

}  // namespace zentrapix
