#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "ui/BaseView.h"
#include "ui/ButtonSwitchObj.h"

namespace zentrapix {

// The first-run guide, shown instead of the home screen until the tutorial is done: a few pages
// paged by the arrows and the next button; skip and, on the last page, start go into a first game.
class LaunchGuideView : public BaseView {
  public:
    // --- fields (set by the template) -----------------------------------------------------------
    engine::Handle<engine::Button> nextBtn;
    engine::Handle<engine::Button> passBtn;
    engine::Handle<engine::Button> startBtn;
    engine::Handle<ButtonSwitchObj> left;
    engine::Handle<ButtonSwitchObj> right;
    std::vector<engine::Handle<engine::Node>> pages;

    // The page on screen, 0 first.
    int curPage = 0;

    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnExit(const ContextPtr& context) override;

    // One page on or back, kept within the pages.
    void NextPage();
    void PrevPage();
    // Shows the current page and the buttons that belong to it.
    void Refresh();
    // Pops the guide and starts the first game with the source "Launch".
    void StartGame();

    static constexpr char kGameSource[] = "Launch";

  private:
    int PageCount() const { return static_cast<int>(pages.size()); }
};

}  // namespace zentrapix
