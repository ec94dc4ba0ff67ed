#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Draws a sprite (or, without one, a solid rectangle of its colour) into its node's rectangle.
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins; which set applies depends on the fill method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum Origin180 { Bottom180 = 0, Left180 = 1, Top180 = 2, Right180 = 3 };
    enum Origin360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    Type GetType() const { return m_Type; }
    void SetType(Type type) { m_Type = type; }
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }
    bool FillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool fill) { m_FillCenter = fill; }

    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    int FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { m_FillOrigin = origin; }
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) { m_FillClockwise = clockwise; }

    // Makes the rectangle the sprite's size (anchors collapse onto the lower-left anchor).
    void SetNativeSize() override;
    float PreferredWidth() const override { return m_Sprite ? m_Sprite->Size().x : 0; }
    float PreferredHeight() const override { return m_Sprite ? m_Sprite->Size().y : 0; }

    void Draw(const DrawContext& context) override;
    bool CoversOpaquely(const DrawContext& context, const Rect& screen) const override;

  private:
    // The rect the sprite fills: the node's, narrowed to the sprite's aspect when asked.
    Rect DrawRect() const;
    void DrawRadial(const DrawContext& context, Texture* texture, const Rect& rect, const Rect& source,
                    Color color);

    std::shared_ptr<Sprite> m_Sprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    float m_FillAmount = 1;
    bool m_FillClockwise = true;
};

}  // namespace engine
