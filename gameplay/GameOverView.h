#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/AnimateView.h"

namespace zentrapix {

// The end of a game: its score beside the best one (the new score on a new record, with the
// badge and the new-record celebration on top), the success or failure jingle, and restart or
// home, each after an interstitial.
class GameOverView : public AnimateView {
  public:
    static constexpr char kRestartSource[] = "GAMEOVER_RESTART";
    static constexpr char kHomeSource[] = "GAMEOVER_HOME";
    static constexpr char kFinishEvent[] = "GameFinish";

    // --- fields (set by the template) -----------------------------------------------------------
    engine::Handle<engine::Text> scoreTxt;
    engine::Handle<engine::Text> hightScoreTxt;
    engine::Handle<engine::Button> resetBtn;
    engine::Handle<engine::Button> homeBtn;
    // The new-record badge.
    engine::Handle<engine::Node> rankObj;
    // The vertical layout of the texts, rebuilt once the panel is in place.
    engine::Handle<engine::Node> infoRoot;

    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnEnterAnimateEnd(const ContextPtr& context) override;
    void OnExitAnimateEnd(const ContextPtr& context) override;

    void Restart();
    void Home();

  private:
    bool TakeChoice();
    bool m_Chosen = false;
};

}  // namespace zentrapix
