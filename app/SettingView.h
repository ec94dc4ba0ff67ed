#pragma once

#include "ui/AnimateView.h"

namespace zentrapix {

// The settings dialog: its content is a row of on/off buttons (AutoToggle), each writing its own
// store; it closes by its close or mask button with its exit animation.
class SettingView : public AnimateView {
  public:
    void OnEnter(const ContextPtr& context) override;
    void OnExitAnimateEnd(const ContextPtr& context) override;
};

}  // namespace zentrapix
