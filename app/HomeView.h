#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "ui/BaseView.h"
#include "ui/LocalizedText.h"

namespace zentrapix {

// The home screen: the big start button, the best score, the settings and help buttons and the
// red-packet button (shown only while the red-packet feature works). The start button turns
// unclickable at its first tap, so a double tap starts one game; with needStartIntAd the game starts
// when the interstitial flow has closed.
class HomeView : public BaseView {
  public:
    // --- fields (set by the template) -----------------------------------------------------------
    engine::Handle<engine::Button> startBtn;
    // Optional.
    engine::Handle<engine::Button> settingBtn;
    engine::Handle<engine::Button> helpBtn;
    engine::Handle<engine::Button> btnRedPackage;
    // Its text holds the placeholder "score".
    engine::Handle<LocalizedText> bestScoreTxt;

    // Copied from the HomeContext at each entry.
    bool needStartIntAd = false;

    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnExit(const ContextPtr& context) override;

    // The start button's target: pops the home screen and starts a game (after the interstitial
    // when needStartIntAd).
    void StartGame();
    // Open the settings and the help dialogs above the home screen, each after the interstitial
    // flow of its place has closed.
    void OnSettingClick();
    void OnHelpClick();

    static constexpr char kSettingAdSource[] = "HOME_SETTING";
    static constexpr char kHelpAdSource[] = "HOME_HELP";
    static constexpr char kBackHomeArgument[] = "LaunchHome";
    // From this many app starts on, a game started from home announces BACK_HOME.
    static constexpr int kBackHomeAfterStarts = 2;

  private:
    void ShowBestScore();
    void ShowRedPacketButton();
};

}  // namespace zentrapix
