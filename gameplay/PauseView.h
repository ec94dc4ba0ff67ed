#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/AnimateView.h"

namespace zentrapix {

// The pause panel over the hidden board: the running score beside the best one, and continue,
// restart and home. Continue and restart come after an interstitial; home asks first, and leaving
// from here counts the game as ended with no score (the best score stays, the saved board goes).
class PauseView : public AnimateView {
  public:
    static constexpr char kContinueSource[] = "PAUSE_CONTINUE";
    static constexpr char kRestartSource[] = "PAUSE_RESTART";
    static constexpr char kHomeSource[] = "PAUSE_HOME";

    // --- fields (set by the template) -----------------------------------------------------------
    engine::Handle<engine::Button> restartBtn;
    engine::Handle<engine::Button> continueBtn;
    engine::Handle<engine::Button> homeBtn;
    engine::Handle<engine::Text> scoreTxt;
    engine::Handle<engine::Text> scoreHightTxt;

    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnExitAnimateEnd(const ContextPtr& context) override;

    void Continue();
    void Restart();
    void Home();

  private:
    // One choice per opening: a second tap while an interstitial is up does nothing.
    bool TakeChoice();
    bool m_Chosen = false;
};

}  // namespace zentrapix
