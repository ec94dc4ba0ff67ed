#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Signal.h"

namespace zentrapix {

// Plays the click sound whenever the button on its node is clicked. The view loader adds one to
// every button of a view that is not marked with ButtonAudioIgnore.
class ButtonAudio : public engine::Component {
  public:
    static constexpr char kClickSound[] = "audio/common_audio_btn";

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Handle<engine::Button> m_Button;
    engine::Signal<>::ListenerId m_Listener = 0;
};

}  // namespace zentrapix
