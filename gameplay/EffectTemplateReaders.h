#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zentrapix {

// Template readers of the score, token and effect components:
// - "TextTweener": "m_Object" (node, default its own), "m_MinValue", "m_MaxValue", "m_ChangeValue"
//   (scale bounds and step per frame), "m_Time", "m_Delay".
// - "ScoreTweener": "m_Score" (text), "m_time", "m_Offset", and the looks "m_Shadows" (texts),
//   "m_PopScale", "m_FadeTime".
// - "ScoreHitManager": "m_ScoreHit" (template path).
// - "MoneyManager": "m_Money" (node), "m_Time".
// - "EffectManager": "m_EffectRoot" (node), "m_Effect" (template path), "m_FireEffect" (node).
void RegisterEffectTemplateReaders(engine::ComponentRegistry& registry);

}  // namespace zentrapix
