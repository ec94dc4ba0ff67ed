/*
 * Draws the value of the next brick and raises the difficulty notices as the highest number grows.
 * Two kinds of notice exist: openAchievement pauses the game behind a dialog when a stage is
 * reached, while SetLevelUpContent arms a banner that LevelUpTween later shows and fades. The
 * stage in m_isOpenAchieve links them, because at stage 2 the banner plays as soon as it is armed;
 * otherwise it waits for the release that ends StartWait.
 */
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenFactories.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "gameplay/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/GameRandom.h"
#include "gameplay/NextValueDraw.h"
#include "gameplay/TextTweener.h"
#include "ui/DialogContext.h"
#include "ui/LangProxy.h"

namespace zentrapix {

namespace {

constexpr float kLevelUpPulseSeconds = 2.0f;
// Delay and fade add up, so the banner is hidden about 4 seconds after it appears.
constexpr float kLevelUpFadeDelay = 2.0f;
constexpr float kLevelUpFadeSeconds = 2.0f;

// Mode 2 (levels) has neither speed steps nor notices; mode 0 has notices but no steps.
bool HasSpeedSteps(const GameDataManager& data) {
    return data.m_GameMode != 0 && data.m_GameMode != 2;
}

}  // namespace

// Falls back to 2 without a data manager or while Course() is false; otherwise the draw is
// weighted by ValueList and receives m_MaxValue.
int GamePlayManager::NextValue() {
    const GameDataManager* data = GameDataManager::Instance();
    if (!data || !data->Course())
        return 2;
    const std::vector<ValuePer> weights = data->ValueList();
    return DrawNextValue(weights, m_MaxValue, GameRandom::Shared());
}

void GamePlayManager::SetLevelUpContent(bool Leapfrogto) {
    m_isOpenLevelUpTip = true;
    m_LevelUpContent = LangProxy::Translate(Leapfrogto ? "SPEEDLEVELUPTIP2" : "SPEEDLEVELUPTIP");
    if (engine::Text* text = m_LevelUpText.Get())
        text->SetText(m_LevelUpContent);
    const GameDataManager* data = GameDataManager::Instance();
    if (data && data->m_isOpenAchieve == 2)
        LevelUpTween();
}

void GamePlayManager::LevelUpTween() {
    const GameDataManager* data = GameDataManager::Instance();
    if (!data || !HasSpeedSteps(*data) || !m_isOpenLevelUpTip)
        return;
    // Disarmed before the banner is looked up, so one arming leads to one attempt even if the
    // scene has no banner. In modes 0 and 2 the method has already returned and the flag stays
    // set.
    m_isOpenLevelUpTip = false;
    engine::Node* background = m_levelBg.Get();
    if (!background)
        return;
    background->SetLocalScale(engine::Vec3::One());
    background->SetActive(true);
    if (TextTweener* pulse = m_LevelUpTweenr.Get())
        pulse->Show(kLevelUpPulseSeconds, 0);
    engine::CanvasGroup* group = background->GetComponent<engine::CanvasGroup>();
    if (!group)
        group = &background->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(1);
    // The tween callbacks run in later frames, so they hold handles and test them in case the
    // banner or this manager is gone by then.
    engine::Handle<engine::CanvasGroup> fader(group);
    engine::Handle<GamePlayManager> self(this);
    engine::tween::To([fader] { return fader ? fader->Alpha() : 0.0f; },
                      [fader](float a) {
                          if (fader)
                              fader->SetAlpha(a);
                      },
                      0.0f, kLevelUpFadeSeconds, group)
        .SetDelay(kLevelUpFadeDelay)
        .OnStart([self] {
            if (self)
                if (TextTweener* pulse = self->m_LevelUpTweenr.Get())
                    pulse->Stop();
        })
        .OnComplete([fader] {
            if (!fader)
                return;
            fader->SetAlpha(1);
            fader->GetNode().SetActive(false);
        });
}

// Both ends of a merge pass call this with the highest number, often the same one many times. The
// stage filters the repeats: 2048 at stage 0 moves to stage 1, and 2048 at stage 1 then does
// nothing.
void GamePlayManager::openAchievement(int num) {
    GameDataManager* data = GameDataManager::Instance();
    if (!data || data->m_GameMode == 2)
        return;
    int stage = 0;
    const char* key = nullptr;
    if (num == 2048 && data->m_isOpenAchieve == 0) {
        stage = 1;
        key = "SPEEDLEVELUP";
    } else if (num == 4096 && data->m_isOpenAchieve == 1) {
        stage = 2;
        key = "SPEEDLEVELUP2";
    } else if (num == 8192 && data->m_isOpenAchieve == 2) {
        stage = 3;
        key = "SPEEDLEVELUP3";
    } else {
        return;
    }
    data->m_isOpenAchieve = stage;
    // The callers set their own next state before calling, so this pause is the later change and
    // holds until the dialog's callback switches to Check.
    ChangeState(GameState::Pause);
    engine::Handle<GamePlayManager> self(this);
    DialogContext::PushCompletedNitice(LangProxy::Translate(key), [self] {
        if (self)
            self->ChangeState(GameState::Check);
    });
}

// Counts each brick that grows to 2048, 4096 or 8192. A number in that range that is none of the
// three, such as 3000, is only logged.
void GamePlayManager::gaProcessBigNumCount(int num) {
    if (num < 2048 || num > 8192)
        return;
    GameDataManager* data = GameDataManager::Instance();
    if (!data)
        return;
    switch (num) {
        case 2048:
            ++data->m_process2048;
            break;
        case 4096:
            ++data->m_process4096;
            break;
        case 8192:
            ++data->m_process8192;
            break;
        default:
            engine::Log::Error("GamePlayManager.gaProcessBigNumCount error");
            break;
    }
}

}  // namespace zentrapix
