/*
 * Launches the tweens of one mark and ties its lifetime to them. Show writes the text, resets
 * position and scale, then calls Tweener, which moves the texts, pops their scale and fades the
 * group. The main text's move carries the completion that destroys the mark, so pop and fade are
 * capped at m_time to fit within the flight.
 */
#include "gameplay/ScoreTweener.h"

#include <algorithm>
#include <string>

#include "engine/tween/TweenFactories.h"
#include "engine/ui/CanvasGroup.h"

namespace zentrapix {

namespace {

constexpr float kPopSeconds = 0.25f;

}  // namespace

void ScoreTweener::Show(int number, engine::Vec2 position) {
    const std::string text = "+" + std::to_string(number);
    if (m_Score)
        m_Score->SetText(text);
    for (const auto& shadow : m_Shadows)
        if (shadow)
            shadow->SetText(text);
    engine::Node& mark = GetNode();
    mark.SetLocalPosition(engine::Vec3(position, mark.LocalPosition().z));
    mark.SetLocalScale(engine::Vec3::One());
    Tweener();
}

void ScoreTweener::Tweener() {
    engine::Node& mark = GetNode();
    engine::Handle<engine::Node> self(mark);
    auto destroyMark = [self] {
        if (self)
            engine::Destroy(*self);
    };
    if (!m_Score) {
        // Nothing flies; the mark still goes when the flight would have ended.
        engine::tween::Scale(mark, mark.LocalScale(), m_time).OnComplete(destroyMark);
        return;
    }
    // The text (and its shadows) fly inside the mark; a text on the mark itself flies the mark.
    const float pop = std::min(kPopSeconds, m_time);
    auto fly = [this, pop](engine::Node& node) {
        engine::Tween move = engine::tween::LocalMove(node, node.LocalPosition() + m_Offset, m_time);
        if (m_PopScale != 1.0f) {
            node.SetLocalScale(engine::Vec3(m_PopScale, m_PopScale, 1));
            engine::tween::Scale(node, 1.0f, pop).SetEase(engine::Ease::OutBack);
        }
        return move;
    };
    fly(m_Score->GetNode()).OnComplete(destroyMark);
    // A shadow on the main text's own node is skipped, since a second move would compete with the
    // first.
    for (const auto& shadow : m_Shadows)
        if (shadow && &shadow->GetNode() != &m_Score->GetNode())
            fly(shadow->GetNode());

    if (engine::CanvasGroup* group = mark.GetComponent<engine::CanvasGroup>(); group && m_FadeTime > 0) {
        // With m_time 1 and m_FadeTime 0.3 the fade starts at 0.7 and ends with the flight; an
        // m_FadeTime of 2 is cut to 1 and starts at once.
        const float fade = std::min(m_FadeTime, m_time);
        group->SetAlpha(1);
        engine::Handle<engine::CanvasGroup> fader(*group);
        engine::tween::To([fader] { return fader ? fader->Alpha() : 0.0f; },
                          [fader](float alpha) {
                              if (fader)
                                  fader->SetAlpha(alpha);
                          },
                          0.0f, fade, &mark)
            .SetDelay(m_time - fade)
            .SetEase(engine::Ease::InQuad);
    }
}

}  // namespace zentrapix
