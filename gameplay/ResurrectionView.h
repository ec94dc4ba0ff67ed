#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/dispatch/Dispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/AnimateView.h"

namespace zentrapix {

// The revival offer when the stack has reached the line: one heart per revival left, a ring and a
// big number counting RESURRECTION_TIME seconds down, "watch a video to revive" and, after a
// second, "no". The count stops while an ad is on screen; at zero, or on "no", the game ends.
class ResurrectionView : public AnimateView {
  public:
    static constexpr float RESURRECTION_TIME = 5.0f;
    // The no button shows this long after the view opens, so that a tap aimed at the board does
    // not decline at once.
    static constexpr float kNoButtonDelay = 1.0f;

    // --- fields (set by the template) -----------------------------------------------------------
    engine::Handle<engine::Button> continueBtn;
    engine::Handle<engine::Button> noBtn;
    // A filled image: the share of the count left.
    engine::Handle<engine::Image> progressImg;
    std::vector<engine::Handle<engine::Node>> hearts;
    engine::Handle<engine::Text> numTxt;

    // --- runtime --------------------------------------------------------------------------------
    // The count runs (from the end of the enter animation until it stops).
    bool isTimeOver = false;
    float showTime = 0;
    // The whole seconds shown in numTxt.
    int curSpiretIndex = -1;
    // An ad is on screen: the count holds.
    bool isPause = false;

    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnEnterAnimateEnd(const ContextPtr& context) override;
    void OnExitAnimateEnd(const ContextPtr& context) override;

    // Watch a video to revive; nothing while no video is ready (the ad facade tips the player).
    void Continue();
    // The game ends.
    void Decline();
    void Refresh();

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void OnAdsWatchChange(bool watching);
    void CancelNoButtonTimer();

    engine::Dispatcher::TimerId m_NoButtonTimer = 0;
    // The offer was taken or declined.
    bool m_Decided = false;
    bool m_Listening = false;
};

}  // namespace zentrapix
