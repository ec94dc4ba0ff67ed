#pragma once

#include "ui/AnimateView.h"

namespace zentrapix {

// The new-record celebration over the game-over view: it flies in, stays for kShowSeconds of game
// time once its enter animation has ended, and closes itself.
class NewRecordView : public AnimateView {
  public:
    static constexpr float kShowSeconds = 3;

    // --- runtime --------------------------------------------------------------------------------
    // The stay is being counted down.
    bool isTimeOver = false;
    // Seconds of the stay left.
    float showTime = 0;

    void OnEnter(const ContextPtr& context) override;
    void OnEnterAnimateEnd(const ContextPtr& context) override;
    void OnExitAnimateEnd(const ContextPtr& context) override;

  protected:
    void Update() override;
};

}  // namespace zentrapix
