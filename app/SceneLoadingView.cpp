/*
 * Stamps the real time on entry and derives the label's dot count from the time elapsed since, so
 * the animation needs no counter.
 */
#include "app/SceneLoadingView.h"

#include <string>

#include "engine/core/Engine.h"

namespace zentrapix {

namespace {
constexpr double kDotSeconds = 0.25;

double RealNow() {
    return engine::Engine::Instance().GetTime().unscaledTime();
}
}  // namespace

void SceneLoadingView::OnEnter(const ContextPtr& context) {
    BaseView::OnEnter(context);
    m_ShownAt = RealNow();
    SetActive(true);
}

void SceneLoadingView::OnExit(const ContextPtr& context) {
    BaseView::OnExit(context);
    SetActive(false);
}

void SceneLoadingView::Update() {
    if (!loadingTxt)
        return;
    // Real time: loads also run while the game's time is stopped.
    const int dots = 1 + static_cast<int>((RealNow() - m_ShownAt) / kDotSeconds) % 3;
    // After 0.6 s the count is 1 + 2 % 3 = 3 dots; at 0.75 s it starts again at 1.
    loadingTxt->SetText(std::string(kLabel) + std::string(static_cast<size_t>(dots), '.'));
}

}  // namespace zentrapix
