#pragma once

#include <functional>
#include <string>

#include "ui/BaseContext.h"

namespace zentrapix {

// A short message shown by a tip view (TipView, GameTipView) for `duration` seconds after a short
// start, then faded out. The view hides itself afterwards; the context stays on the stack until the
// next tip replaces it.
class TipContext : public BaseContext {
  public:
    using Action = std::function<void()>;

    // Translates `content` (a text key or a display text) through the stack's text translator and
    // takes the next running number.
    TipContext(const std::string& content, float duration, const UIType& uiType);

    // A running number, 0 for the first tip of the run.
    const int id;
    // Already translated.
    std::string content;
    // Seconds on screen.
    float duration;
    // Called once the tip has faded out, or when a newer tip replaced it before that.
    Action completed;
};

}  // namespace zentrapix
