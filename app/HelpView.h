#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/Toggle.h"
#include "ui/AnimateView.h"
#include "ui/ButtonSwitchObj.h"

namespace zentrapix {

// The help dialog: pages of rules with one indicator toggle per page and two arrows. The game is
// paused (GAME_PLAY_STATE) from its opening until its exit animation has ended.
class HelpView : public AnimateView {
  public:
    // --- fields (set by the template) -----------------------------------------------------------
    // Page indicators, one per page; tapping one turns to its page.
    std::vector<engine::Handle<engine::Toggle>> toggles;
    // The page objects, one per toggle.
    std::vector<engine::Handle<engine::Node>> targets;
    engine::Handle<ButtonSwitchObj> left;
    engine::Handle<ButtonSwitchObj> right;
    // Optional: told the index of every page turned to.
    std::function<void(int)> OnSwitchPage;

    // The page on screen, 0 first.
    int curIndex = 0;

    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnExitAnimateEnd(const ContextPtr& context) override;

    // Shows page `index` (kept within the pages), its indicator on and the arrows that lead on.
    void SwitchPage(int index);

  private:
    int PageCount() const;
    // A toggle changing because SwitchPage sets it is not a tap.
    bool m_Switching = false;
};

}  // namespace zentrapix
