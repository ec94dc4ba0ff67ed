#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"

namespace zentrapix {

// One on/off button of the settings dialog. Its state lives in the store of its type; the button
// shows openGo while on and closeGo while off, and a click flips it.
class AutoToggle : public engine::Component {
  public:
    enum class Type {
        SoundEffect = 0,  // off: sound effects muted
        Music = 1,        // off: music muted
        Shock = 2,        // off: vibration off
        Push = 3,         // off: notifications off ("enable_push" true)
    };

    // --- fields (set by the template) -----------------------------------------------------------
    // The button on its own object when not set.
    engine::Handle<engine::Button> btn;
    engine::Handle<engine::Node> openGo;
    engine::Handle<engine::Node> closeGo;
    Type type = Type::SoundEffect;

    // The state in the type's store.
    bool IsOn() const;
    // Writes the opposite state and shows it; turning vibration on vibrates once as feedback.
    void OnClick();
    // Shows openGo or closeGo for the stored state.
    void Refresh();

    static bool IsOn(Type type);
    static void SetOn(Type type, bool on);

  protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Start() override { Refresh(); }
};

}  // namespace zentrapix
