#pragma once

#include <memory>
#include <string>

#include "engine/core/Affine2D.h"
#include "engine/render/Texture.h"

namespace engine {

// Insets of a sprite's nine-slice frame, in texels: left, bottom, right, top.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

// A region of a texture drawn by images. `rect` is in texels with its origin at the texture's top
// left (as SDL counts rows); the sprite's size in layout units is rect size / pixelsPerUnit.
class Sprite {
  public:
    Sprite(std::shared_ptr<Texture> texture, Rect rect, SpriteBorder border = {}, float pixelsPerUnit = 1,
           std::string name = {});
    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture, SpriteBorder border = {},
                                         std::string name = {});

    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    const Rect& TextureRect() const { return m_Rect; }
    const SpriteBorder& Border() const { return m_Border; }
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    const std::string& Name() const { return m_Name; }
    Vec2 Size() const { return {m_Rect.width / m_PixelsPerUnit, m_Rect.height / m_PixelsPerUnit}; }

  private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_Rect;
    SpriteBorder m_Border;
    float m_PixelsPerUnit;
    std::string m_Name;
};

}  // namespace engine
