/*
 * Drives one label with three tweens: a sideways scroll, a fade and a vertical slide. Init sets
 * the text, width and x and owns the scroll; Show and Hide replace only the fade and the slide, so
 * a scroll started by Init carries on through them.
 */
#include "ui/LoopText.h"

#include <utility>

#include "engine/app/Log.h"
#include "engine/tween/TweenFactories.h"

namespace zentrapix {

void LoopText::Init(const std::string& content, bool isloop) {
    m_Scroll.Kill();
    if (!text) {
        engine::Log::Warning("LoopText on " + GetNode().Path() + " has no label");
        return;
    }
    text->SetText(content);
    engine::Node& label = text->GetNode();
    if (fitter)
        fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    // Sized now as well, so the width is right before the next layout pass.
    const float width = text->PreferredWidth();
    label.SetSizeDelta({width, label.SizeDelta().y});
    label.SetAnchoredPosition({0, label.AnchoredPosition().y});

    if (isloop && root) {
        // A 540 wide text in a 300 wide strip overflows by 240, so the label moves to x = -240 in
        // 240 / 120 = 2 seconds, then starts again.
        const float overflow = width - root->LocalRect().width;
        if (overflow > 0)
            m_Scroll = engine::tween::AnchorPosX(label, -overflow, overflow / kScrollSpeed)
                           .SetEase(engine::Ease::Linear)
                           .SetLoops(-1, engine::LoopType::Restart);
    }
}

void LoopText::Show(std::function<void()> onComplete) {
    KillMotion();
    Fade(0, 1, kShowTime);
    Slide(-TEXT_HIGHT, 0, kShowTime, std::move(onComplete));
}

void LoopText::Hide(std::function<void()> onComplete) {
    KillMotion();
    Fade(1, 0, kHideTime);
    // Starts at the label's present y, so hiding a line that is still rising does not make it
    // jump.
    const float from = text ? text->GetNode().AnchoredPosition().y : 0.f;
    Slide(from, TEXT_HIGHT, kHideTime, std::move(onComplete));
}

void LoopText::Fade(float from, float to, float duration) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group)
        return;
    group->SetAlpha(from);
    m_Fade = engine::tween::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); },
                               to, duration, group);
}

void LoopText::Slide(float from, float to, float duration, std::function<void()> onComplete) {
    if (!text) {
        // Without a label no tween exists to report the end, so the callback runs before Show or
        // Hide returns.
        if (onComplete)
            onComplete();
        return;
    }
    engine::Node& label = text->GetNode();
    // The tween is given only its end value, so the start must be in place first.
    label.SetAnchoredPosition({label.AnchoredPosition().x, from});
    m_Slide = engine::tween::AnchorPosY(label, to, duration);
    if (onComplete)
        m_Slide.OnComplete(std::move(onComplete));
}

void LoopText::KillMotion() {
    m_Fade.Kill();
    m_Slide.Kill();
}

}  // namespace zentrapix
