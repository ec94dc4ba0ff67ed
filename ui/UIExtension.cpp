/*
 * Builds tweens that drive a text or a bar, and edits single parts of a node's rectangle. The
 * number overloads all end in CountTween, differing only in what they do with each whole value.
 * The offset functions derive the rectangle's edges from anchored position, size delta and pivot,
 * and the setters write size and position together so that the opposite edges stay put.
 */
#include "ui/UIExtension.h"

#include <cmath>
#include <utility>

#include "engine/tween/TweenFactories.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zentrapix {

namespace {

// Copies the format in one pass, so inserted digits are never scanned again: "{0}/5" with 3 gives
// "3/5".
std::string Formatted(const std::string& format, int value) {
    const std::string number = std::to_string(value);
    std::string out;
    out.reserve(format.size() + number.size());
    for (size_t i = 0; i < format.size();) {
        // Near the end of the string compare sees fewer than three characters and simply doesn't
        // match, so no length check is needed.
        if (format.compare(i, 3, "{0}") == 0) {
            out += number;
            i += 3;
        } else {
            out += format[i++];
        }
    }
    return out;
}

// Counts in whole numbers; `write` gets each value as the tween passes it.
engine::Tween CountTween(engine::Text& text, int from, int to, float animTime,
                         std::function<void(int)> write) {
    // Equal ends need no counting, so the duration drops to zero whatever animTime says.
    const float duration = from == to ? 0.f : animTime;
    engine::Tween tween = engine::tween::Value(
        static_cast<float>(from), static_cast<float>(to), duration,
        [write = std::move(write)](float value) { write(static_cast<int>(std::lround(value))); });
    tween.SetTarget(&text);
    return tween;
}

}  // namespace

engine::Tween UIExtension::DoIntValueTween(engine::Text& text, int from, int to) {
    return DoIntValueTween(text, from, to, kIntValueTime);
}

engine::Tween UIExtension::DoIntValueTween(engine::Text& text, int from, int to,
                                           std::function<void(const std::string&)> onUpdate) {
    return CountTween(text, from, to, kIntValueTime, [onUpdate = std::move(onUpdate)](int value) {
        // An empty callback is allowed; the tween then runs without reporting anything.
        if (onUpdate)
            onUpdate(std::to_string(value));
    });
}

engine::Tween UIExtension::DoIntValueTween(engine::Text& text, int from, int to, float animTime) {
    return CountTween(text, from, to, animTime,
                      [label = &text](int value) { label->SetText(std::to_string(value)); });
}

engine::Tween UIExtension::DoIntValueTween(engine::Text& text, int from, int to, float animTime,
                                           const std::string& format) {
    // The format is captured by value because the tween outlives this call; the label is only a
    // pointer.
    return CountTween(text, from, to, animTime,
                      [label = &text, format](int value) { label->SetText(Formatted(format, value)); });
}

engine::Tween UIExtension::DoSliderValueTween(engine::Image& slider, float from, float to) {
    return DoSliderValueTween(slider, from, to, kSliderValueTime, {});
}

engine::Tween UIExtension::DoSliderValueTween(engine::Image& slider, float from, float to, float duration,
                                              std::function<void()> action) {
    engine::Tween tween =
        engine::tween::Value(from, to, duration, [bar = &slider](float value) { bar->SetFillAmount(value); });
    // The callback holds a bare pointer to the image, so the tween is tied to it as its target.
    tween.SetTarget(&slider);
    if (action)
        tween.OnComplete(std::move(action));
    return tween;
}

void UIExtension::SetAnchoredPosition3D(engine::Node& t, engine::Vec3 pos) {
    // Depth first: the anchored position written last stays exact.
    const engine::Vec3 local = t.LocalPosition();
    t.SetLocalPosition({local.x, local.y, pos.z});
    t.SetAnchoredPosition(pos.xy());
}

void UIExtension::SetAnchoredPosition3D_X(engine::Node& t, float x) {
    t.SetAnchoredPosition({x, t.AnchoredPosition().y});
}

void UIExtension::SetAnchoredPosition3D_Y(engine::Node& t, float y) {
    t.SetAnchoredPosition({t.AnchoredPosition().x, y});
}

void UIExtension::AddAnchoredPosition3D_Y(engine::Node& t, float dy) {
    // Relative to the current position, so repeated calls add up.
    SetAnchoredPosition3D_Y(t, t.AnchoredPosition().y + dy);
}

void UIExtension::SetHeight(engine::Node& t, float height) {
    t.SetSizeDelta({t.SizeDelta().x, height});
}

engine::Vec2 UIExtension::OffsetMin(const engine::Node& t) {
    // With position (10, 20), size (100, 50) and pivot (0.5, 0.5) the lower-left offset is (-40,
    // -5) and the upper-right one (60, 45).
    return t.AnchoredPosition() - engine::Vec2::Scale(t.SizeDelta(), t.Pivot());
}

engine::Vec2 UIExtension::OffsetMax(const engine::Node& t) {
    return t.AnchoredPosition() + engine::Vec2::Scale(t.SizeDelta(), engine::Vec2{1, 1} - t.Pivot());
}

void UIExtension::SetOffsetMin(engine::Node& t, engine::Vec2 offsetMin) {
    // Taken before either write, since OffsetMin depends on both values. Moving the left offset
    // from -40 to -30 in the example above makes the width 90 and x 15, and the right offset stays
    // 60.
    const engine::Vec2 change = offsetMin - OffsetMin(t);
    t.SetSizeDelta(t.SizeDelta() - change);
    t.SetAnchoredPosition(t.AnchoredPosition() + engine::Vec2::Scale(change, engine::Vec2{1, 1} - t.Pivot()));
}

void UIExtension::SetOffsetMax(engine::Node& t, engine::Vec2 offsetMax) {
    // The mirror case: growth moves the position by the pivot's share, so the lower-left corner
    // stays. Moving the right offset from 60 to 80 gives width 120 and x 20, with the left offset
    // still -40.
    const engine::Vec2 change = offsetMax - OffsetMax(t);
    t.SetSizeDelta(t.SizeDelta() + change);
    t.SetAnchoredPosition(t.AnchoredPosition() + engine::Vec2::Scale(change, t.Pivot()));
}

}  // namespace zentrapix
