/*
 * Answers three questions for graphics: which canvas they are under, whether a screen point hits
 * their rectangle, and which colour to draw with.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Canvas* Graphic::GetCanvas() const {
    return GetNode().GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(Vec2 screenPoint) const {
    Vec2 local;
    return RectTransformUtility::ScreenPointToLocalPoint(GetNode(), screenPoint, local) &&
           GetNode().LocalRect().Contains(local);
}

Color Graphic::DrawColor(const DrawContext& context) const {
    Color c = m_Color * m_Tint;
    c.a *= context.alpha;
    // Pure red (1, 0, 0) becomes 0.299 in all three channels; alpha is kept.
    if (m_Material == GraphicMaterial::Grey) {
        const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        c = {luma, luma, luma, c.a};
    }
    return c;
}

}  // namespace engine
