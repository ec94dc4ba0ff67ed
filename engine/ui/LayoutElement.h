#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

// Overrides the sizes a node asks of the layout group above it; a negative value leaves that size to
// the node's own content. A node that ignores layout is left where it is, outside the layout.
class LayoutElement : public Component {
  public:
    bool IgnoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool ignore) { m_IgnoreLayout = ignore; }

    float MinWidth() const { return m_Min.x; }
    float MinHeight() const { return m_Min.y; }
    float PreferredWidth() const { return m_Preferred.x; }
    float PreferredHeight() const { return m_Preferred.y; }
    float FlexibleWidth() const { return m_Flexible.x; }
    float FlexibleHeight() const { return m_Flexible.y; }
    void SetMinWidth(float v) { m_Min.x = v; }
    void SetMinHeight(float v) { m_Min.y = v; }
    void SetPreferredWidth(float v) { m_Preferred.x = v; }
    void SetPreferredHeight(float v) { m_Preferred.y = v; }
    void SetFlexibleWidth(float v) { m_Flexible.x = v; }
    void SetFlexibleHeight(float v) { m_Flexible.y = v; }

    float Min(Axis axis) const { return Along(m_Min, axis); }
    float Preferred(Axis axis) const { return Along(m_Preferred, axis); }
    float Flexible(Axis axis) const { return Along(m_Flexible, axis); }

    void AddToStamp(LayoutStamp& stamp) const {
        stamp.Add(m_IgnoreLayout);
        stamp.Add(m_Min);
        stamp.Add(m_Preferred);
        stamp.Add(m_Flexible);
    }

  private:
    bool m_IgnoreLayout = false;
    Vec2 m_Min{-1, -1};
    Vec2 m_Preferred{-1, -1};
    Vec2 m_Flexible{-1, -1};
};

}  // namespace engine
