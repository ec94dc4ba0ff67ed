#pragma once

namespace engine {

// Implemented by a graphic that sorts among the canvases of its pass on a sorting layer and order
// of its own, as a renderer outside the canvas would (a particle system's renderer), instead of in
// its canvas's hierarchy order. On a tie it draws after the canvases before it in the hierarchy.
class SortingOverride {
  public:
    virtual int SortingLayerId() const = 0;
    virtual int SortingOrder() const = 0;

  protected:
    ~SortingOverride() = default;
};

}  // namespace engine
