#pragma once

#include <optional>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Node;
class SortingOverride;

// Walks the root canvases once and sorts what they draw into a DrawList: a batch per root canvas and
// per nested canvas that overrides sorting; batches go to their camera's pass (or the overlay pass)
// ordered by sorting layer, sorting order and hierarchy.
class DrawListBuilder {
  public:
    DrawListBuilder(std::vector<Camera*> cameras, std::vector<Canvas*> rootCanvases);
    DrawList Build();

  private:
    struct Batch {
        const Canvas* canvas;
        const Camera* camera;
        Affine2D worldToScreen;
        float pixelsPerUnit;
        int sortingLayer;
        int sortingOrder;
        std::vector<int> hierarchy;
        std::vector<DrawItem> items;
    };
    struct TreeState {
        CanvasGroup::State group;
        std::optional<Rect> clip;
    };

    size_t AddBatch(const Canvas& canvas, const Camera* camera, Affine2D worldToScreen, float pixelsPerUnit);
    // A batch for a graphic that sorts on its own, in the pass of the batch it sits in.
    size_t AddSortedBatch(size_t within, const Node& node, const SortingOverride& sorting);
    void Visit(const Node& node, TreeState state, size_t batch, bool batchRoot);
    void AppendPass(const Camera* camera, DrawList& list);

    std::vector<Camera*> m_Cameras;
    std::vector<Canvas*> m_RootCanvases;
    std::vector<Batch> m_Batches;
};

// Sibling indices from the scene root down to the node, after the scene's rank (the loaded scene
// before the survive-scene-loads one): comparing two keys compares hierarchy order.
std::vector<int> HierarchyKey(const Node& node);

}  // namespace engine
