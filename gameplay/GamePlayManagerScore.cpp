#include <string>

#include "engine/ui/Text.h"
#include "gameplay/EffectManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/ScoreHitManager.h"

namespace zentrapix {

// The first time a game passes the best score of its start, the fireworks go off; from then on the
// best-score text follows the score.
void GamePlayManager::RefreshScore() {
    const std::string score = std::to_string(m_Score);
    if (engine::Text* text = m_ScoreText.Get())
        text->SetText(score);
    if (!playLiHua && m_Score > m_MaxScore) {
        playLiHua = true;
        if (EffectManager* effects = EffectManager::Instance())
            effects->PlayFireworksDisplay();
    }
    if (playLiHua)
        if (engine::Text* best = m_MaxScoreText.Get())
            best->SetText(score);
}

void GamePlayManager::ShowScoreTweener(int score, engine::Vec2 position) {
    if (ScoreHitManager* marks = ScoreHitManager::Instance())
        marks->ShowScore(score, position);
}

}  // namespace zentrapix
