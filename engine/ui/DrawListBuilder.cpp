/*
 * Flattens the canvas trees into one ordered list of graphics, split into passes. Build walks the
 * root canvases with Visit, which fills m_Batches while carrying group and clip state down the
 * tree. AppendPass then picks out one camera's batches, sorts them and copies their items into the
 * list. Batches are passed around by index because m_Batches grows during the walk, which can move
 * its elements.
 */
#include "engine/ui/DrawListBuilder.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SortingOverride.h"

namespace engine {

namespace {
// No clip yet means unbounded, so the result is b. Rectangles that do not meet give a zero-sized
// clip, not an absent one: spans 0 to 10 and 20 to 30 give x0 20, x1 10 and a width of 0. An
// absent clip would mean no clipping at all.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a)
        return b;
    const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->width, b.x + b.width),
                y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// All four corners are transformed because under rotation any of them can end up as an extreme.
Rect ScreenBounds(const Node& node, const Affine2D& worldToScreen) {
    const Rect r = node.LocalRect();
    const Affine2D m = worldToScreen * node.LocalToWorld();
    return RectTransformUtility::Bounds({m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}),
                                         m.Apply({r.x, r.y + r.height}),
                                         m.Apply({r.x + r.width, r.y + r.height})});
}
}  // namespace

// Built from the node upwards and then reversed, so the scene rank pushed last comes first. The
// third child of the first root in the loaded scene gives 0, 0, 2. A parent's key is a prefix of
// its child's, which makes the parent compare as smaller.
std::vector<int> HierarchyKey(const Node& node) {
    std::vector<int> key;
    for (const Node* n = &node; n; n = n->Parent())
        key.push_back(n->SiblingIndex());
    Engine* engine = Engine::TryInstance();
    const bool persistent = engine && node.GetScene() == &engine->Scenes().PersistentScene();
    key.push_back(persistent ? 1 : 0);
    std::reverse(key.begin(), key.end());
    return key;
}

DrawListBuilder::DrawListBuilder(std::vector<Camera*> cameras, std::vector<Canvas*> rootCanvases)
    : m_Cameras(std::move(cameras)), m_RootCanvases(std::move(rootCanvases)) {}

size_t DrawListBuilder::AddBatch(const Canvas& canvas, const Camera* camera, Affine2D worldToScreen,
                                 float pixelsPerUnit) {
    m_Batches.push_back({&canvas,
                         camera,
                         worldToScreen,
                         pixelsPerUnit,
                         canvas.SortingLayerId(),
                         canvas.SortingOrder(),
                         HierarchyKey(canvas.GetNode()),
                         {}});
    return m_Batches.size() - 1;
}

// The parent reference is good only until the push_back, so the new batch is completed before it
// is added.
size_t DrawListBuilder::AddSortedBatch(size_t within, const Node& node, const SortingOverride& sorting) {
    const Batch& parent = m_Batches[within];
    Batch own{parent.canvas,
              parent.camera,
              parent.worldToScreen,
              parent.pixelsPerUnit,
              sorting.SortingLayerId(),
              sorting.SortingOrder(),
              HierarchyKey(node),
              {}};
    m_Batches.push_back(std::move(own));
    return m_Batches.size() - 1;
}

// The state is taken by value: what a node adds reaches its descendants but not its siblings.
// batchRoot says that the batch was opened for this very node; without it, a nested canvas would
// find its own override again and recurse without end.
void DrawListBuilder::Visit(const Node& node, TreeState state, size_t batch, bool batchRoot) {
    if (!node.ActiveInHierarchy())
        return;
    const Graphic* firstGraphic = nullptr;
    bool clips = false;
    bool hideGraphic = false;
    // A nested canvas that overrides sorting takes this subtree into a batch of its own.
    if (!batchRoot)
        for (size_t i = 0; i < node.ComponentCount(); ++i) {
            const auto* canvas = dynamic_cast<const Canvas*>(node.ComponentAt(i));
            if (!canvas || !canvas->Enabled() || !canvas->OverrideSorting())
                continue;
            const Batch& parent = m_Batches[batch];
            const size_t own = AddBatch(*canvas, parent.camera, parent.worldToScreen, parent.pixelsPerUnit);
            Visit(node, state, own, true);
            return;
        }
    // Then what shapes the subtree: groups and masks.
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        // Groups and masks are gathered before any item is made, so their order among the node's
        // components relative to the graphics does not matter.
        Component* c = node.ComponentAt(i);
        if (!c->Enabled())
            continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c)) {
            state.group = group->Apply(state.group);
        } else if (const auto* mask = dynamic_cast<const Mask*>(c)) {
            clips = true;
            hideGraphic = !mask->ShowMaskGraphic();
        } else if (dynamic_cast<const RectMask2D*>(c)) {
            clips = true;
        } else if (!firstGraphic) {
            firstGraphic = dynamic_cast<const Graphic*>(c);
        }
    }

    // Culling drops this node's graphics only. The children are still visited and tested against
    // their own layers.
    const bool culled = m_Batches[batch].camera && m_Batches[batch].camera->Culls(node.GetLayer());
    if (firstGraphic && !culled) {
        for (size_t i = 0; i < node.ComponentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(node.ComponentAt(i));
            if (!graphic || !graphic->Enabled())
                continue;
            const auto* sorting = dynamic_cast<const SortingOverride*>(graphic);
            // The reference is fetched anew for each graphic, after AddSortedBatch has had its
            // chance to reallocate m_Batches.
            Batch& b = m_Batches[sorting ? AddSortedBatch(batch, node, *sorting) : batch];
            DrawItem item;
            item.graphic = graphic;
            item.canvas = b.canvas;
            item.worldToScreen = b.worldToScreen;
            item.alpha = state.group.alpha;
            item.pixelsPerUnit = b.pixelsPerUnit;
            item.interactable = state.group.interactable;
            item.blocksRaycasts = state.group.blocksRaycasts;
            item.clip = state.clip;
            item.visible = !hideGraphic;
            b.items.push_back(item);
        }
    }
    // Narrowed after the node's own items were made, so a mask clips its descendants and not its
    // own graphic.
    if (clips)
        state.clip = Intersect(state.clip, ScreenBounds(node, m_Batches[batch].worldToScreen));
    for (size_t i = 0; i < node.ChildCount(); ++i)
        Visit(*node.Child(i), state, batch, false);
}

void DrawListBuilder::AppendPass(const Camera* camera, DrawList& list) {
    std::vector<const Batch*> batches;
    for (const Batch& b : m_Batches)
        if (b.camera == camera)
            batches.push_back(&b);
    // Ties keep the order in which the batches were created. A canvas and a self-sorting graphic
    // on its node share a hierarchy key, and with equal layer and order the canvas's batch stays
    // first.
    std::stable_sort(batches.begin(), batches.end(), [](const Batch* x, const Batch* y) {
        return std::forward_as_tuple(x->sortingLayer, x->sortingOrder, x->hierarchy) <
               std::forward_as_tuple(y->sortingLayer, y->sortingOrder, y->hierarchy);
    });
    // The pass is the half-open range from begin to end. A camera with no batches still gets a
    // pass, with both equal.
    DrawPass pass{camera, list.items.size(), list.items.size()};
    for (const Batch* b : batches)
        list.items.insert(list.items.end(), b->items.begin(), b->items.end());
    pass.end = list.items.size();
    list.passes.push_back(pass);
}

DrawList DrawListBuilder::Build() {
    for (Canvas* canvas : m_RootCanvases) {
        // Must come before the walk, which reads node rectangles to work out the mask clips.
        canvas->UpdateRootRect();
        const Camera* camera = canvas->DrawingCamera();
        const size_t batch = AddBatch(*canvas, camera, canvas->WorldToScreen(), canvas->ScaleFactor());
        Visit(canvas->GetNode(), TreeState{}, batch, true);
    }
    std::vector<std::pair<std::vector<int>, const Camera*>> cameras;
    for (const Camera* camera : m_Cameras)
        cameras.emplace_back(HierarchyKey(camera->GetNode()), camera);
    std::stable_sort(cameras.begin(), cameras.end(), [](const auto& x, const auto& y) {
        return std::forward_as_tuple(x.second->Depth(), x.first) <
               std::forward_as_tuple(y.second->Depth(), y.first);
    });
    DrawList list;
    for (const auto& entry : cameras)
        AppendPass(entry.second, list);
    // The null camera matches the overlay batches; appending it last puts them on top of the
    // camera passes.
    AppendPass(nullptr, list);
    return list;
}

}  // namespace engine
