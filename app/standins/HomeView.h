#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "ui/BaseView.h"

namespace zentrapix::standins {

// Stands in for the home view until the home screen is built: its big start button starts a game
// (after an interstitial when the context asks for one); the start button is disabled on the first
// tap so that a double tap starts one game.
class HomeView : public BaseView {
  public:
    engine::Handle<engine::Button> startBtn;
    bool needStartIntAd = false;

    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnExit(const ContextPtr& context) override;

    void StartGame();
};

}  // namespace zentrapix::standins
