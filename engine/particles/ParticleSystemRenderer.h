#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SortingOverride.h"

namespace engine {

class ParticleSystem;

// Draws the particles of the ParticleSystem on its node as sprite quads (round dots without a
// sprite), tinted by each particle's colour and by its own colour. Under a canvas it draws in the
// canvas's pass, but sorts among the canvases by its own sorting layer and order, like a renderer
// outside the UI. It is never a raycast target.
class ParticleSystemRenderer : public Graphic, public SortingOverride {
  public:
    ParticleSystemRenderer();

    int SortingLayerId() const override { return m_SortingLayer; }
    void SetSortingLayerId(int id);
    std::string_view SortingLayerName() const;
    // False (logged, layer unchanged) for a name that is not a sorting layer.
    bool SetSortingLayerName(std::string_view name);
    int SortingOrder() const override { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }

    bool Raycast(Vec2) const override { return false; }
    void Draw(const DrawContext& context) override;

  private:
    // The picture of one particle and the texels it covers: the sprite's, else a round dot.
    std::pair<Texture*, Rect> Picture();

    int m_SortingLayer = 0;
    int m_SortingOrder = 0;
    std::shared_ptr<Sprite> m_Sprite;
    std::shared_ptr<Sprite> m_Dot;
    std::vector<ScreenVertex> m_Vertices;  // kept between frames to spare the allocations
    std::vector<int> m_Indices;
};

}  // namespace engine
