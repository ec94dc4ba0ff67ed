#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "ui/AnimateView.h"

namespace zentrapix {

// Shown at the start of a game over a saved board, the game paused: play the saved game on, start
// a new one, or go home (which drops the saved game without counting it). Each after an
// interstitial with the view's source.
class ContinueGameView : public AnimateView {
  public:
    // --- fields (set by the template) -----------------------------------------------------------
    engine::Handle<engine::Button> homeBtn;
    engine::Handle<engine::Button> resetBtn;
    engine::Handle<engine::Button> continueBtn;

    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnExitAnimateEnd(const ContextPtr& context) override;

    void Home();
    void Continue();
    void NewGame();

  private:
    // Shows the interstitial, then pops the view and runs `then`; one choice per opening.
    void Choose(void (*then)(const std::string& source));
    bool m_Chosen = false;
};

}  // namespace zentrapix
