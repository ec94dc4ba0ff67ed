#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BaseView.h"

namespace zentrapix {

// The game screen: the heads-up display over the board of the game scene (score, best score, the
// pause, help and back buttons, the red-packet button). Entering it starts the game; a view pushed
// over it pauses the play, and its return resumes it. The back button and the back key ask before
// leaving, and leaving from here neither saves nor counts the running game.
class GameView : public BaseView {
  public:
    // The source of the leave-game confirmation (ads and analytics).
    static constexpr char kLeaveSource[] = "GAME_HOME";

    // --- fields (set by the template) -----------------------------------------------------------
    engine::Handle<engine::Text> highTxt;
    engine::Handle<engine::Text> scoreTxt;
    // The combo banner's place on the screen.
    engine::Handle<engine::Node> ComboBox;
    engine::Handle<engine::Button> backBtn;
    engine::Handle<engine::Button> pauseBtn;
    engine::Handle<engine::Button> helpBtn;
    // The red-packet button, run by the red-packet controller while the feature works.
    engine::Handle<engine::Button> redBtn;

    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnExit(const ContextPtr& context) override;
    void OnPause(const ContextPtr& context) override;
    void OnResume(const ContextPtr& context) override;

    // The leave-game confirmation; confirmed, it goes home with kLeaveSource.
    void Leave();
    // The pause view with the running game's scores.
    void Pause();
    void Help();

  protected:
    // The back key.
    void Update() override;
    void OnDestroy() override;

  private:
    void OnTutorialFinish();
    // The buttons show once the tutorial is done; the red-packet one also needs the feature.
    void RefreshButtons();
    void HandOverRedButton();

    bool m_Listening = false;
};

}  // namespace zentrapix
