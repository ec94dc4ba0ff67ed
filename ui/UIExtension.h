#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zentrapix {

// Small operations the views share: counting numbers up, filling bars, and setting parts of a
// rectangle. The tweens play in game time with the default ease and stop when their widget goes.
class UIExtension {
  public:
    static constexpr float kIntValueTime = 1.0f;
    static constexpr float kSliderValueTime = 0.8f;

    // Counts from `from` to `to` over a second (at once when they are equal), writing the number
    // into the text on every update.
    static engine::Tween DoIntValueTween(engine::Text& text, int from, int to);
    // The same, handing the number's text to onUpdate instead of writing it.
    static engine::Tween DoIntValueTween(engine::Text& text, int from, int to,
                                         std::function<void(const std::string&)> onUpdate);
    static engine::Tween DoIntValueTween(engine::Text& text, int from, int to, float animTime);
    // Writes `format` with every "{0}" replaced by the number ("+{0}", "{0}/5").
    static engine::Tween DoIntValueTween(engine::Text& text, int from, int to, float animTime,
                                         const std::string& format);

    // A bar's value is the fill amount of its filled image (0..1).
    static engine::Tween DoSliderValueTween(engine::Image& slider, float from, float to);
    // Over `duration`; `action` (when given) runs when the bar gets there.
    static engine::Tween DoSliderValueTween(engine::Image& slider, float from, float to, float duration,
                                            std::function<void()> action);

    // The anchored position with the node's depth as z.
    static void SetAnchoredPosition3D(engine::Node& t, engine::Vec3 pos);
    static void SetAnchoredPosition3D_X(engine::Node& t, float x);
    static void SetAnchoredPosition3D_Y(engine::Node& t, float y);
    static void AddAnchoredPosition3D_Y(engine::Node& t, float dy);
    // The size delta's height; its width stays.
    static void SetHeight(engine::Node& t, float height);

    // Where item `index` of a column starts: start + index * (itemHeight + spacing).
    static float GetItemPosition(int index, float start, float itemHeight, float spacing) {
        return start + static_cast<float>(index) * (itemHeight + spacing);
    }
    // The same for an item of a collection; the collection only names what is laid out.
    template <class Collection>
    static float GetItemPosition(const Collection&, int index, float start, float itemHeight, float spacing) {
        return GetItemPosition(index, start, itemHeight, spacing);
    }

    // The rectangle's edges against its anchors: the lower-left corner's offset from the lower-left
    // anchor, and the upper-right corner's from the upper-right anchor. Setting one edge pair keeps
    // the other where it is.
    static engine::Vec2 OffsetMin(const engine::Node& t);
    static engine::Vec2 OffsetMax(const engine::Node& t);
    static void SetOffsetMin(engine::Node& t, engine::Vec2 offsetMin);
    static void SetOffsetMax(engine::Node& t, engine::Vec2 offsetMax);
};

}  // namespace zentrapix
