#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "ui/BaseView.h"

namespace zentrapix::standins {

// Stands in for the game view until the in-game views are built: the board's frame with a home
// button. Entering it counts as having played the tutorial, which the gameplay will own, so that
// the next run of the app goes from the launch to the home screen.
class GameView : public BaseView {
  public:
    engine::Handle<engine::Button> homeBtn;

    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnExit(const ContextPtr& context) override;
};

}  // namespace zentrapix::standins
