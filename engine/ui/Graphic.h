#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/DrawContext.h"

namespace engine {

class Canvas;

// How a graphic's pixels are shaded. Grey draws it desaturated (disabled or locked looks).
enum class GraphicMaterial { Default, Grey };

// Base of everything a canvas draws. A graphic draws into its node's rectangle, tinted by its colour,
// and is a raycast target unless told otherwise. It is drawn only under an enabled canvas.
class Graphic : public Component {
  public:
    const Color& GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }
    // A second multiplier on the colour, for looks that come and go (pressed, disabled) without
    // touching the colour the graphic was given.
    const Color& Tint() const { return m_Tint; }
    void SetTint(Color tint) { m_Tint = tint; }

    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }
    GraphicMaterial Material() const { return m_Material; }
    void SetMaterial(GraphicMaterial material) { m_Material = material; }

    // The nearest canvas above (or on) this node; null when the graphic is not under one.
    Canvas* GetCanvas() const;
    // Whether a screen point (origin bottom left, y up) falls inside the graphic's rectangle.
    virtual bool Raycast(Vec2 screenPoint) const;

    // Sizes the rectangle to the content's own size (sprite or text); nothing for a bare graphic.
    virtual void SetNativeSize() {}
    // The content's own size, for layouts and size fitters.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight() const { return 0; }

    // Draws the graphic; the renderer calls it in draw order with the clip already set.
    virtual void Draw(const DrawContext& context) = 0;
    // Whether drawing it paints every pixel of a screen rectangle opaquely, so that what is under it
    // need not be drawn (the renderer skips a clear under a full-screen background).
    virtual bool CoversOpaquely(const DrawContext& /*context*/, const Rect& /*screen*/) const {
        return false;
    }

  protected:
    // Colour times tint times the groups' alpha, greyed for the grey material.
    Color DrawColor(const DrawContext& context) const;

  private:
    Color m_Color = Color::White();
    Color m_Tint = Color::White();
    bool m_RaycastTarget = true;
    GraphicMaterial m_Material = GraphicMaterial::Default;
};

}  // namespace engine
