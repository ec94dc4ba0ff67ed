#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"

namespace zentrapix {

// One line of a scrolling notice strip: it slides up into the strip while fading in, and slides on
// up while fading out. A line too wide for its strip can scroll along it.
class LoopText : public engine::Component {
  public:
    // How far (layout units) the label travels into and out of the strip.
    static constexpr float TEXT_HIGHT = 91;
    static constexpr float kShowTime = 0.5f;
    static constexpr float kHideTime = 1.0f;
    // Layout units a second of a looping line's scroll.
    static constexpr float kScrollSpeed = 120;

    // --- fields (set in the template) -----------------------------------------------------------
    engine::Handle<engine::Text> text;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    // Sizes the label's width to its text.
    engine::Handle<engine::ContentSizeFitter> fitter;
    // The strip the line shows in.
    engine::Handle<engine::Node> root;

    // Shows `content`, its label sized to it, at x = 0. With isloop a line wider than the strip
    // scrolls along it to its end, over and over.
    void Init(const std::string& content, bool isloop);
    // Fades in over half a second while the label rises from below the strip into it; then onComplete.
    void Show(std::function<void()> onComplete);
    // Fades out over a second while the label rises out of the strip; then onComplete.
    void Hide(std::function<void()> onComplete);

  private:
    void KillMotion();
    // Fades the group to `to` from `from`; nothing without a group.
    void Fade(float from, float to, float duration);
    // Moves the label to y = `to` from y = `from`, then onComplete (at once without a label).
    void Slide(float from, float to, float duration, std::function<void()> onComplete);

    engine::Tween m_Fade;
    engine::Tween m_Slide;
    engine::Tween m_Scroll;
};

}  // namespace zentrapix
