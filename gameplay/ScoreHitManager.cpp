#include "gameplay/ScoreHitManager.h"

#include "engine/app/Log.h"
#include "engine/templates/Template.h"
#include "gameplay/ScoreTweener.h"

namespace zentrapix {

ScoreTweener* ScoreHitManager::ShowScore(int score, engine::Vec2 position) {
    // Loaded once per path; a missing template is logged by the loader once, not at every merge.
    if (m_LoadedPath != m_ScoreHit) {
        m_Loaded = engine::Template::Load(m_ScoreHit);
        m_LoadedPath = m_ScoreHit;
    }
    if (!m_Loaded)
        return nullptr;
    engine::Node& mark = m_Loaded->Instantiate(GetNode());
    auto* tweener = mark.GetComponent<ScoreTweener>();
    if (!tweener) {
        if (!m_Reported)
            engine::Log::Error("ScoreHitManager: the template '" + m_ScoreHit +
                               "' has no ScoreTweener at its root");
        m_Reported = true;
        engine::Destroy(mark);
        return nullptr;
    }
    mark.SetActive(true);
    tweener->Show(score, position);
    return tweener;
}

}  // namespace zentrapix
