#include "gameplay/TextTweener.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace zentrapix {

void TextTweener::Init() {
    Stop();
    Hide();
}

void TextTweener::Show(float time, float delay) {
    m_Timer = 0;
    m_DelayTimer = 0;
    m_Play = true;
    m_Value = 1;
    m_Time = time;
    m_Delay = delay;
    GetNode().SetActive(true);
}

void TextTweener::Hide() {
    GetNode().SetActive(false);
}

engine::Node& TextTweener::PulsingObject() const {
    return m_Object ? *m_Object : GetNode();
}

void TextTweener::SetPulse(float minValue, float maxValue, float changeValue) {
    m_MinValue = minValue;
    m_MaxValue = maxValue;
    m_ChangeValue = changeValue;
}

void TextTweener::Update() {
    if (!m_Play)
        return;
    const float dt = engine::Engine::Instance().GetTime().deltaTime();
    const bool pulsing =
        (m_Delay == 0 || m_DelayTimer >= m_Delay) && (m_Time == kEndless || m_Timer < m_Time);
    m_PlayState = pulsing;
    m_DelayTimer += dt;
    if (!pulsing)
        return;
    m_Timer += dt;
    PulseStep();
    // The last step of a timed pulse settles on the value it reached; an endless one never ends.
    if (m_Time != kEndless && m_Timer >= m_Time)
        PulsingObject().SetLocalScale(engine::Vec3(m_Value, m_Value, m_Value));
}

// The step is per frame on purpose: the pulse is tuned for the game's fixed 60 frames a second.
void TextTweener::PulseStep() {
    if (m_Value > m_MaxValue)
        m_ChangeValue = -std::abs(m_ChangeValue);
    else if (m_Value < m_MinValue)
        m_ChangeValue = std::abs(m_ChangeValue);
    PulsingObject().SetLocalScale(engine::Vec3(m_Value, m_Value, m_Value));
    m_Value += m_ChangeValue;
}

}  // namespace zentrapix
