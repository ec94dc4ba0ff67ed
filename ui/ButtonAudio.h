#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Signal.h"
#include "ui/velmor/eAudioId.h"

namespace zentrapix {

// Plays `audioId` (once, silent while sound effects are muted) whenever the button on its node is
// clicked while the node is shown, unless the node carries ButtonAudioIgnore. The view loader adds
// one to every button of a view that is not marked with ButtonAudioIgnore.
class ButtonAudio : public engine::Component {
  public:
    velmor::eAudioId audioId = velmor::eAudioId::common_audio_btn;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnClick();

    engine::Handle<engine::Button> m_Button;
    engine::Signal<>::ListenerId m_Listener = 0;
};

}  // namespace zentrapix
