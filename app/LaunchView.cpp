/*
 * Static calls reach the one live view through s_Live, which Awake sets and OnDestroy clears.
 * SetProgress replaces the running leg with a tween from the shown number to the new one. Its
 * values go through Show, which updates the number, the text and the bar together.
 */
#include "app/LaunchView.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenFactories.h"

namespace zentrapix {

void LaunchView::Awake() {
    s_Live = this;
}

void LaunchView::OnDestroy() {
    m_ProgressTween.Kill();
    // Another view may have registered itself since, so only the registered one clears the handle.
    if (s_Live.Get() == this)
        s_Live = nullptr;
}

void LaunchView::SetProgress(const std::string& /*context*/, int progress) {
    if (LaunchView* view = s_Live.Get())
        view->AnimateTo(progress);
}

void LaunchView::SetActive(bool value) {
    if (value)
        return;
    if (LaunchView* view = s_Live.Get()) {
        // Forgotten before the destroy request, so later reports are ignored whenever the object
        // really goes.
        s_Live = nullptr;
        engine::Destroy(view->GetNode());
    }
}

void LaunchView::AnimateTo(int progress) {
    if (contextTxt)
        contextTxt->SetText(kLoadingText);
    m_ProgressTween.Kill();
    m_TargetProgress = progress;
    const float duration = progress == m_CurProgress ? 0.0f : kLegSeconds;
    // An integer tween: the eased value rounded to the nearest whole percent.
    m_ProgressTween =
        engine::tween::Value(static_cast<float>(m_CurProgress), static_cast<float>(progress), duration,
                             [this](float value) { Show(static_cast<int>(std::lround(value))); });
    m_ProgressTween.SetTarget(this).OnComplete([this] { m_ProgressTween = {}; });
}

void LaunchView::Show(int value) {
    m_CurProgress = value;
    if (progressTxt)
        progressTxt->SetText(std::to_string(value) + "%");
    if (progressFill) {
        // Only the bar is clamped: 120 reads as 120% beside a full bar.
        const float fraction = std::clamp(static_cast<float>(value) / 100.0f, 0.0f, 1.0f);
        auto* image = progressFill->GetComponent<engine::Image>();
        if (image && image->GetType() == engine::Image::Type::Filled)
            image->SetFillAmount(fraction);
        else
            progressFill->SetAnchorMax({fraction, progressFill->AnchorMax().y});
    }
}

}  // namespace zentrapix
