#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "ui/BaseView.h"

namespace zentrapix::standins {

// Stands in for the first-run guide until it is built: one page whose start (or skip) button goes
// straight into a game with the source "Launch".
class LaunchGuideView : public BaseView {
  public:
    engine::Handle<engine::Button> startBtn;
    engine::Handle<engine::Button> passBtn;

    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnExit(const ContextPtr& context) override;

    void StartGame();
};

}  // namespace zentrapix::standins
