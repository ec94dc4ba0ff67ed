/*
 * Connects component names used in templates to code that fills the matching C++ fields. Each
 * registration pairs a name with a reader, which copies plain values with Read and links scene
 * objects with Reference. The quoted keys must match the template data, so renaming a member does
 * not call for renaming its key.
 */
#include "gameplay/EffectTemplateReaders.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "gameplay/EffectManager.h"
#include "gameplay/MoneyManager.h"
#include "gameplay/ScoreHitManager.h"
#include "gameplay/ScoreTweener.h"
#include "gameplay/TextTweener.h"

namespace zentrapix {

void ReadTextTweener(TextTweener& tweener, engine::FieldReader& fields) {
    fields.Reference("m_Object", tweener.m_Object);
    fields.Read("m_MinValue", tweener.m_MinValue);
    fields.Read("m_MaxValue", tweener.m_MaxValue);
    fields.Read("m_ChangeValue", tweener.m_ChangeValue);
    fields.Read("m_Time", tweener.m_Time);
    fields.Read("m_Delay", tweener.m_Delay);
}

void RegisterEffectTemplateReaders(engine::ComponentRegistry& registry) {
    registry.Register<TextTweener>("TextTweener", ReadTextTweener);
    registry.Register<ScoreTweener>("ScoreTweener", [](ScoreTweener& c, engine::FieldReader& f) {
        f.Reference("m_Score", c.m_Score);
        // This key has a small t, while TextTweener and MoneyManager use "m_Time".
        f.Read("m_time", c.m_time);
        f.Read("m_Offset", c.m_Offset);
        f.References("m_Shadows", c.m_Shadows);
        f.Read("m_PopScale", c.m_PopScale);
        f.Read("m_FadeTime", c.m_FadeTime);
    });
    registry.Register<ScoreHitManager>("ScoreHitManager", [](ScoreHitManager& c, engine::FieldReader& f) {
        // Read as a plain value, since it is a template path and not a link to an object.
        f.Read("m_ScoreHit", c.m_ScoreHit);
    });
    registry.Register<MoneyManager>("MoneyManager", [](MoneyManager& c, engine::FieldReader& f) {
        f.Reference("m_Money", c.m_Money);
        f.Read("m_Time", c.m_Time);
    });
    registry.Register<EffectManager>("EffectManager", [](EffectManager& c, engine::FieldReader& f) {
        // EffectManager shows no burst without m_EffectRoot and no fireworks without m_FireEffect.
        f.Reference("m_EffectRoot", c.m_EffectRoot);
        f.Read("m_Effect", c.m_Effect);
        f.Reference("m_FireEffect", c.m_FireEffect);
    });
}

}  // namespace zentrapix
