/*
 * Runs the falling board as a state machine: each frame Update performs the step of the current
 * state, and the states of active play also lower the board. m_DownValue holds the distance
 * descended, which the board's root node follows smoothly. When the longest column reaches the
 * bottom, control passes to GameManager for a revival or the end. Pause, resume and stop arrive as
 * messages, while GameManager sets states directly. Initialize subscribes and attaches the
 * controller to the game data, and OnDestroy undoes both.
 */
#include "gameplay/GamePlayManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/AppServices.h"
#include "app/LocalGlobalSetting.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenFactories.h"
#include "engine/ui/Image.h"
#include "gameplay/Brick.h"
#include "gameplay/GameDataManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/TextTweener.h"
#include "ui/ContextManager.h"
#include "ui/LangProxy.h"
#include "ui/LocalizedText.h"
#include "ui/Message.h"
#include "ui/MsgSubType.h"
#include "ui/MsgType.h"
#include "ui/UIManager.h"
#include "ui/UIType.h"

namespace zentrapix {

namespace {

// The board follows its target by this share of the way each frame.
constexpr float kFollowFactor = 0.3f;
// Descent per second is the fall speed times this.
constexpr float kDescentFactor = 6.0f;
constexpr float kWarningBlinkSeconds = 1.0f;
// A revival waits 0.2 s, drops the lower bricks, then raises the board for 0.5 s, so play resumes
// after about 0.7 s.
constexpr float kReviveDropDelay = 0.2f;
constexpr float kReviveRiseSeconds = 0.5f;

bool InGameScene() {
    return engine::Engine::Instance().Scenes().ActiveScene().Name() == LocalGlobalSetting::SCENE_MAIN;
}

bool GameViewOnTop() {
    if (!ContextManager::Exists())
        return false;
    const auto top = ContextManager::Instance().PeekOrNull();
    // Compares addresses, not contents, so it relies on every context for the game view referring
    // to the one object UIType::GameView() returns.
    return top && &top->ViewType == &UIType::GameView();
}

}  // namespace

void GamePlayManager::Initialize() {
    // Headless runs of the scene alone have no view layer; the canvas then stands for the screen.
    if (UIManager::Exists())
        gameCamera = UIManager::Instance().GetUICamera();
    if (GameDataManager* data = GameDataManager::Instance())
        data->AttachPlayController(this);
    RefreshInitInfo();
    // The content stays hidden until GameManager::GameStart calls Show.
    Hide();
    // Initialize may run again on the same controller; a second subscription would make it handle
    // each message twice.
    if (!m_Listening) {
        Message::AddListener(MsgType::GAME_PLAY_STATE,
                             MessageListener(this, &GamePlayManager::OnGameStateMessage));
        Message::AddListener(MsgType::ADS_WATCH_CHANGE,
                             MessageListener(this, &GamePlayManager::OnAdWatchChangeMessage));
        m_Listening = true;
    }
}

void GamePlayManager::OnDestroy() {
    if (m_Listening) {
        // The listener is removed by the same object and method it was added with; left in place,
        // it would point at a destroyed controller.
        Message::RemoveListener(MsgType::GAME_PLAY_STATE,
                                MessageListener(this, &GamePlayManager::OnGameStateMessage));
        Message::RemoveListener(MsgType::ADS_WATCH_CHANGE,
                                MessageListener(this, &GamePlayManager::OnAdWatchChangeMessage));
        m_Listening = false;
    }
    // Detaching clears the pointer only if it still refers to this controller, so a newer scene's
    // controller is kept.
    if (GameDataManager* data = GameDataManager::Existing())
        data->DetachPlayController(this);
}

// Only logs and stores the state. It accepts any transition and leaves isPause, the hint and the
// hand to the caller.
void GamePlayManager::ChangeState(GameState state) {
    engine::Log::Info("change state current:" + std::string(ToString(m_State)) +
                      " target:" + std::string(ToString(state)));
    m_State = state;
}

void GamePlayManager::Update() {
    switch (m_State) {
        case GameState::CourseHandle:
            CourseHandle();
            break;
        case GameState::StartWait:
            StartWait();
            break;
        case GameState::Handle:
            checkGameWin();
            // CheckGameOver may have just moved the game to ContinueWait or GameOver, so the shot
            // handling and the descent are skipped for this frame.
            if (CheckGameOver())
                return;
            Handle();
            Descend();
            break;
        case GameState::Check:
            Check();
            Descend();
            break;
        case GameState::Tween:
            Tween();
            Descend();
            break;
        // Pause, ContinueWait, GameOver and None land here, which is what freezes the board.
        default:
            break;
    }
}

void GamePlayManager::Descend() {
    if (isPause)
        return;
    engine::Node* root = m_ContentRoot.Get();
    const GameDataManager* data = GameDataManager::Instance();
    const float speed = data ? data->m_DownSpeed : 0;
    // At the starting speed of 2.4 this adds 2.4 * 6 = 14.4 units per second, about 0.24 per frame
    // at 60 frames per second. It accumulates even without a root node, since CheckGameOver then
    // uses it as the position.
    m_DownValue += speed * engine::Engine::Instance().GetTime().deltaTime() * kDescentFactor;
    if (!root)
        return;
    const engine::Vec3 current = root->LocalPosition();
    // The fraction is cut off so the target moves in whole units: a descent of 37.9 gives y = -37.
    // The fraction stays in m_DownValue and is not lost.
    const engine::Vec3 target{NEXT_OFFX, -std::trunc(m_DownValue), 0};
    // Covers 0.3 of the remaining gap: from y = -30 towards -37 the board goes to -32.1, then to
    // -33.57, so it trails its target slightly.
    root->SetLocalPosition({current.x + (target.x - current.x) * kFollowFactor,
                            current.y + (target.y - current.y) * kFollowFactor,
                            current.z + (target.z - current.z) * kFollowFactor});
}

bool GamePlayManager::CheckGameOver() {
    size_t rows = 0;
    // The longest column decides: columns of 3, 5 and 4 bricks give 5 rows.
    for (const auto& [column, bricks] : m_BricksDic)
        rows = std::max(rows, bricks.size());
    const float rootY = m_ContentRoot ? m_ContentRoot->LocalPosition().y : -m_DownValue;
    // The y axis points up, so lower is more negative: a root at -40 with 5 rows has its bottom at
    // -40 minus five cells.
    const float bottom = rootY - static_cast<float>(rows) * CELL_SIZE;
    if (bottom <= -CONTENT_HEIGHT) {
        const AppServices& services = AppServices::Instance();
        // A revival needs both a heart and a rewarded ad ready to show; if either service is
        // absent the game simply ends.
        const bool canRevive = services.gameData &&
                               services.gameData->GetItemCnt(IGameData::ItemType::Heart) >= 1 &&
                               services.adTool && services.adTool->IsRewardAvaiable(false);
        if (GameManager* game = GameManager::Instance()) {
            if (canRevive)
                game->OpenContinuePanel();
            else
                game->GameOver();
        }
        return true;
    }
    // Here the bottom is still above the limit, so this is the gap left. It is judged anew on each
    // pass, so the warning also goes off when the columns get shorter.
    ShowWarning(std::fabs(CONTENT_HEIGHT - std::fabs(bottom)) <= WARNING_DIS);
    return false;
}

bool GamePlayManager::WarningShown() const {
    const engine::Image* frame = m_warningFrame.Get();
    return frame && frame->GetNode().ActiveSelf();
}

void GamePlayManager::ShowWarning(bool show) {
    engine::Image* frame = m_warningFrame.Get();
    if (!frame)
        return;
    engine::Node& node = frame->GetNode();
    if (show) {
        // CheckGameOver asks for the warning repeatedly; returning here keeps one blink running
        // instead of stacking a new tween each time.
        if (node.ActiveSelf())
            return;
        node.SetActive(true);
        // The previous blink may have been killed halfway through its fade, so the alpha is
        // restored before the new one starts from it.
        engine::Color color = frame->GetColor();
        color.a = 1;
        frame->SetColor(color);
        engine::Handle<engine::Image> target(frame);
        // Fades from opaque to clear, then jumps back and repeats without end. The frame is given
        // as the tween's target so that KillTarget can find and stop it.
        engine::tween::To([target] { return target ? target->GetColor().a : 0.0f; },
                          [target](float a) {
                              if (!target)
                                  return;
                              engine::Color c = target->GetColor();
                              c.a = a;
                              target->SetColor(c);
                          },
                          0.0f, kWarningBlinkSeconds, frame)
            .SetLoops(-1, engine::LoopType::Restart);
    } else if (node.ActiveSelf()) {
        engine::Engine::Instance().Tweens().KillTarget(frame);
        node.SetActive(false);
    }
}

void GamePlayManager::GameStartForWait() {
    GameDataManager* data = GameDataManager::Instance();
    // The tutorial replaces the start hint with the hand and has its own state, so a first-time
    // player never reaches the normal wait below.
    if (data && !data->Course()) {
        HideStartHint(false);
        ChangeState(GameState::CourseHandle);
        SetHand(true);
        return;
    }
    if (TextTweener* hint = m_TextTweener.Get())
        hint->Show(TextTweener::kEndless, 0);
    ChangeState(GameState::StartWait);
    // When a paused game starts again the hint speaks of resuming, and the flag must be cleared or
    // Descend would keep returning early.
    if (isPause) {
        if (LocalizedText* text = m_HitText.Get())
            text->SetTextID("LB_RESUME_HINT");
        isPause = false;
    }
}

void GamePlayManager::GamePlay() {
    // A visible hint means the player has not started yet, so the board must keep waiting;
    // otherwise play goes on with the tween step.
    ChangeState(StartHintShown() ? GameState::StartWait : GameState::Tween);
}

bool GamePlayManager::StartHintShown() const {
    const TextTweener* hint = m_TextTweener.Get();
    // Looks at the whole hierarchy: a hint that is active itself but sits under a hidden parent
    // counts as not shown.
    return hint && hint->GetNode().ActiveInHierarchy();
}

void GamePlayManager::HideStartHint(bool stop) {
    if (TextTweener* hint = m_TextTweener.Get()) {
        if (stop)
            hint->Stop();
        hint->Hide();
    }
}

void GamePlayManager::SetHand(bool show) {
    if (engine::Node* node = hand.Get())
        node->SetActive(show);
}

void GamePlayManager::Show() {
    if (engine::Node* node = m_Content.Get())
        node->SetActive(true);
}

void GamePlayManager::Hide() {
    if (engine::Node* node = m_Content.Get())
        node->SetActive(false);
}

void GamePlayManager::ContinueGame() {
    // Matches the root's final y of 0 after the rise. With the old value kept, Descend would pull
    // the board straight back down once play resumed.
    m_DownValue = 0;
    engine::Handle<GamePlayManager> self(this);
    // A tween of the controller's own position onto itself is the timer, so it dies with the scene.
    engine::tween::LocalMove(GetNode(), GetNode().LocalPosition(), kReviveDropDelay).OnComplete([self] {
        if (!self)
            return;
        // Happens before the rise, so the board comes up already shortened.
        self->DropBricksBelowKeptRows();
        engine::Node* root = self->m_ContentRoot.Get();
        // Shared by both endings: the rise calls it on completion, and without a root node it is
        // called at once so the game does not stay in ContinueWait.
        auto arrived = [self] {
            if (!self)
                return;
            self->m_ContinueGame = true;
            self->ChangeState(GameState::Tween);
        };
        if (!root)
            return arrived();
        engine::tween::LocalMove(*root, {NEXT_OFFX, 0, 0}, kReviveRiseSeconds).OnComplete(arrived);
    });
}

void GamePlayManager::DropBricksBelowKeptRows() {
    for (auto& [column, bricks] : m_BricksDic) {
        // The back of a column is its lowest brick, so rows are removed from the bottom up. A
        // column two bricks over the kept number loses two; one at or under it is untouched.
        while (bricks.size() > static_cast<size_t>(BoardGeometry::kRowsKeptOnRevival)) {
            if (Brick* brick = bricks.back().Get())
                brick->MoveToDeep(0);
            // Runs even when the handle is empty, so the column shrinks on every pass and the loop
            // ends.
            bricks.pop_back();
        }
    }
}

void GamePlayManager::OnGameStateMessage(const std::any& payload) {
    // The pointer form of any_cast gives null on a type mismatch, so a payload of another type is
    // ignored instead of throwing.
    if (const auto* type = std::any_cast<MsgSubType>(&payload))
        OnGameState(*type);
}

void GamePlayManager::OnAdWatchChangeMessage(const std::any& payload) {
    // The payload must hold exactly a bool; an int of 0 or 1 would not match.
    if (const auto* watching = std::any_cast<bool>(&payload))
        OnAdWatchChange(*watching);
}

void GamePlayManager::OnGameState(MsgSubType type) {
    // The messages reach the whole app, so those sent while another scene is active are dropped.
    if (!InGameScene())
        return;
    switch (type) {
        case MsgSubType::GAME_PAUSE:
            // A second pause must not overwrite stateWhenPause with Pause: a game paused twice in
            // StartWait would then resume into Check and start descending.
            if (m_State == GameState::Pause)
                return;
            stateWhenPause = m_State;
            ChangeState(GameState::Pause);
            isPause = true;
            break;
        case MsgSubType::GAME_RESUME: {
            // Only a game in play resumes into a merge pass. An ended game and a pending revival wait
            // for their view's decision (a merge pass would run the game-over test again and open a
            // second view over the first); a game waiting for its first shot, or the tutorial's, waits
            // for the player (the board would otherwise start coming down under "tap to start").
            const GameState waiting = m_State == GameState::Pause ? stateWhenPause : m_State;
            // Pausing in Handle or Tween therefore resumes into Check, while pausing in StartWait
            // returns to StartWait. A resume without a pause judges the current state, so an ended
            // game stays ended.
            const bool waitsOn = waiting == GameState::GameOver || waiting == GameState::ContinueWait ||
                                 waiting == GameState::StartWait || waiting == GameState::CourseHandle;
            ChangeState(waitsOn ? waiting : GameState::Check);
            stateWhenPause = GameState::None;
            isPause = false;
            break;
        }
        case MsgSubType::GAME_STOP:
            ChangeState(GameState::None);
            break;
        default:
            break;
    }
}

void GamePlayManager::OnAdWatchChange(bool watching) {
    // With another view on top, such as the continue-or-new view over a saved board, the end of an
    // ad must not resume the game beneath it.
    if (!GameViewOnTop())
        return;
    // Sent as a message rather than set directly, so other listeners hear of the pause too; this
    // controller changes its own state when OnGameState receives it.
    if (watching && m_State == GameState::Handle)
        Message::Send(MsgType::GAME_PLAY_STATE, MsgSubType::GAME_PAUSE);
    else if (!watching && m_State == GameState::Pause)
        Message::Send(MsgType::GAME_PLAY_STATE, MsgSubType::GAME_RESUME);
}

}  // namespace zentrapix
