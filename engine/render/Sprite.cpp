/*
 * Describes a texture region with nine-slice insets, and keeps the insets from overlapping so that
 * slicing code never meets a negative middle.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, SpriteBorder border, float pixelsPerUnit,
               std::string name)
    : m_Texture(std::move(texture)),
      m_Rect(rect),
      m_Border(border),
      m_PixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 1),
      m_Name(std::move(name)) {
    // Insets wider than the sprite would make the middle negative; clamp them to what fits.
    m_Border.left = std::clamp(m_Border.left, 0.f, m_Rect.width);
    // Left and bottom win over right and top: on a 10-texel-wide sprite, insets of 8 and 5 become
    // 8 and 2.
    m_Border.right = std::clamp(m_Border.right, 0.f, m_Rect.width - m_Border.left);
    m_Border.bottom = std::clamp(m_Border.bottom, 0.f, m_Rect.height);
    m_Border.top = std::clamp(m_Border.top, 0.f, m_Rect.height - m_Border.bottom);
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture, SpriteBorder border,
                                      std::string name) {
    // The size is read before the pointer is moved below; a null texture gives an empty rectangle.
    const Rect rect{0, 0, static_cast<float>(texture ? texture->Width() : 0),
                    static_cast<float>(texture ? texture->Height() : 0)};
    return std::make_shared<Sprite>(std::move(texture), rect, border, 1.f, std::move(name));
}

}  // namespace engine
