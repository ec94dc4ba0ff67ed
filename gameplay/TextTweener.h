#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

namespace engine {
class FieldReader;
}

namespace zentrapix {

// A text that breathes: the uniform scale of `m_Object` swings between two bounds, one step per
// frame, for a while or without end, after an optional delay. The start hint pulses until the first
// shot; the level-up tip pulses for two seconds.
//
// The bounds and the step are the template's; the code defaults (1, 1, 1) would swing the scale
// between 0, 1 and 2, so every placed tweener sets them.
class TextTweener : public engine::Component {
  public:
    // Without end (for Show's `time`).
    static constexpr float kEndless = -1;

    // Stops and hides.
    void Init();
    // Stops where it is: the object keeps its last scale and stays visible.
    void Stop() { m_Play = false; }
    void Play() { m_Play = true; }
    // Pulses for `time` seconds (kEndless: until stopped) after `delay` seconds, from scale 1, and
    // shows the component's own object.
    void Show(float time, float delay);
    void Hide();

    bool IsPlaying() const { return m_Play; }
    // Whether the last frame took a pulse step.
    bool PlayState() const { return m_PlayState; }
    float Value() const { return m_Value; }
    // The object that pulses: m_Object, else the component's own.
    engine::Node& PulsingObject() const;

    void SetPulse(float minValue, float maxValue, float changeValue);

  protected:
    void Update() override;

  private:
    friend void ReadTextTweener(TextTweener& tweener, engine::FieldReader& fields);

    void PulseStep();

    engine::Handle<engine::Node> m_Object;
    bool m_Play = false;
    float m_MinValue = 1;
    float m_MaxValue = 1;
    float m_ChangeValue = 1;
    float m_Value = 1;
    float m_Time = kEndless;
    float m_Delay = 0;
    float m_Timer = 0;
    float m_DelayTimer = 0;
    bool m_PlayState = true;
};

}  // namespace zentrapix
