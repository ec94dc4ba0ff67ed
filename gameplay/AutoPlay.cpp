/*
 * Update is a ladder run once a frame: a full-screen ad comes first, then the check for the game
 * scene, then an open notice, and a shot last, so no column is tapped while an earlier step claims
 * the frame. For a shot, the controller's board is copied into plain numbers, AutoPlayer picks a
 * column, and TapPoint finds a screen position that the controller maps back to it. The waits are
 * timers in members that carry over from frame to frame, so nothing here blocks.
 */
#include "gameplay/AutoPlay.h"

#include <algorithm>
#include <array>

#include "app/AppServices.h"
#include "app/GlobalGameManager.h"
#include "app/LocalGlobalSetting.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/AutoPlayer.h"
#include "gameplay/GameOverContext.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/GameRandom.h"
#include "gameplay/Next.h"
#include "ui/ContextManager.h"
#include "ui/DialogView.h"
#include "ui/TipContext.h"
#include "ui/UIManager.h"
#include "ui/UIType.h"

namespace zentrapix {

namespace {

// The tap's height on the screen: well inside the bottom four fifths, where presses count.
constexpr float kTapHeight = 0.15f;
// Samples across the screen's width when finding each column's stretch.
constexpr int kWidthSamples = 540;
// A bot that plays on lets a person see the home screen or the final score this long.
constexpr float kIdleSecondsBeforeAGame = 2.0f;
// Idle time is not counted until this has run out, so a start that did not take is repeated about
// 5 + 2 = 7 seconds later.
constexpr float kSecondsForAStart = 5.0f;
constexpr float kSecondsToReadANotice = 1.5f;
// Longer than a video takes to pay its reward and an interstitial to offer its close.
constexpr float kSecondsToWatchAnAd = 5.5f;

// Fits the controller's columns to the five the predictor takes: a missing column stays empty and
// one past the fifth is dropped.
BoardNumbers Board(const GamePlayManager& play) {
    BoardNumbers board;
    const std::vector<std::vector<int>> columns = play.BoardNumbers();
    for (size_t c = 0; c < board.size() && c < columns.size(); ++c)
        board[c] = columns[c];
    return board;
}

}  // namespace

AutoPlay& AutoPlay::Install(engine::Engine& engine) {
    // Looking for the node first makes repeated calls return the same bot.
    if (AutoPlay* bot = Existing(engine))
        return *bot;
    engine::Node& node = engine.Scenes().PersistentScene().CreateNode(std::string(kNodeName));
    return node.AddComponent<AutoPlay>();
}

AutoPlay* AutoPlay::Existing(engine::Engine& engine) {
    engine::Node* node = engine.Scenes().PersistentScene().Root().Find(kNodeName);
    return node ? node->GetComponent<AutoPlay>() : nullptr;
}

bool AutoPlay::WaitsForShot(const GamePlayManager& play) {
    const GameState state = play.State();
    return state == GameState::Handle || state == GameState::StartWait || state == GameState::CourseHandle;
}

bool AutoPlay::GameEnded(const GamePlayManager& play) {
    if (play.State() == GameState::GameOver)
        return true;
    if (!ContextManager::Exists())
        return false;
    // The whole stack is searched, not just its top, so a view opened over the game-over one does
    // not hide it.
    for (const ContextPtr& context : ContextManager::Instance().Contexts())
        if (dynamic_cast<const GameOverContext*>(context.get()))
            return true;
    return false;
}

// Asks the controller about evenly spaced points instead of repeating its layout arithmetic. On a
// screen 1080 wide the samples lie 2 apart, from 1 to 1079; if those from 217 to 431 hit the
// column, the tap goes to 324.
engine::Vec2 AutoPlay::TapPoint(const GamePlayManager& play, int column) {
    const engine::Vec2 screen = engine::Engine::Instance().Ui().ScreenSize();
    const float y = screen.y * kTapHeight;
    float first = -1, last = -1;
    for (int i = 0; i < kWidthSamples; ++i) {
        const engine::Vec2 point{(static_cast<float>(i) + 0.5f) * screen.x / kWidthSamples, y};
        if (play.ColumnAtScreenPoint(point) != column || !play.PressCounts(point))
            continue;
        if (first < 0)
            first = point.x;
        last = point.x;
    }
    // first is still -1 when no sample hit the column; the middle of the screen is used then.
    return {first < 0 ? screen.x / 2 : (first + last) / 2, y};
}

bool AutoPlay::ShootOnce(GamePlayManager& play, GameRandom& random) {
    if (!WaitsForShot(play))
        return false;
    const Next* next = play.GetNext();
    // With no next brick to read, the column is chosen as for a 2.
    const int value = next ? next->Value() : 2;
    const int column = AutoPlayer::ChooseColumn(Board(play), value, play.m_MaxValue, &random);
    const engine::Vec2 at = TapPoint(play, column);
    engine::InputInjector& input = engine::Engine::Instance().Injector();
    input.Press(at);
    input.Release(at);
    return true;
}

void AutoPlay::PlayOn(bool gameEnded, float dt) {
    const ContextPtr top =
        ContextManager::Exists() ? ContextManager::Instance().PeekOrNull<TipContext>() : nullptr;
    // View types are compared by address, so this relies on the UIType accessors returning the
    // same object at each call.
    const bool idle =
        gameEnded ||
        (top && (&top->ViewType == &UIType::HomeView() || &top->ViewType == &UIType::LaunchGuideView()));
    if (m_StartCooldown > 0) {
        m_StartCooldown -= dt;
        return;
    }
    m_Idle = idle ? m_Idle + dt : 0;
    if (m_Idle < kIdleSecondsBeforeAGame)
        return;
    if (GlobalGameManager* manager = GlobalGameManager::Instance())
        manager->StartGame(std::string(kNodeName), 0);
    // The scene change takes a moment; no second start meanwhile.
    m_Idle = 0;
    m_StartCooldown = kSecondsForAStart;
}

bool AutoPlay::CloseNotice(float dt) {
    const ContextPtr top =
        ContextManager::Exists() ? ContextManager::Instance().PeekOrNull<TipContext>() : nullptr;
    engine::InputInjector& input = engine::Engine::Instance().Injector();
    // This comes before the look at the top view, so the press is let go even if the notice has
    // closed in the meantime.
    if (m_NoticePress) {
        input.Release(*m_NoticePress);
        m_NoticePress.reset();
        return true;
    }
    if (!top || &top->ViewType != &UIType::CompetedNoticeView()) {
        m_NoticeShown = 0;
        return false;
    }
    m_NoticeShown += dt;
    if (m_NoticeShown < kSecondsToReadANotice)
        return true;
    engine::Node* view = UIManager::Exists() ? UIManager::Instance().FindSingleUI(top->ViewType) : nullptr;
    const DialogView* notice = view ? view->GetComponent<DialogView>() : nullptr;
    if (notice && notice->btnOk && notice->btnOk->GetNode().ActiveInHierarchy()) {
        // The point is kept so that the release lands where the press did, even if the button
        // moves or goes away.
        m_NoticePress = engine::ScreenCentreOf(notice->btnOk->GetNode());
        input.Press(*m_NoticePress);
    }
    // Starts the reading time again, so a notice that stays open is pressed once more after
    // another 1.5 seconds.
    m_NoticeShown = 0;
    return true;
}

bool AutoPlay::CloseAd(float dt) {
    if (!AppServices::Instance().AdCoversScreen()) {
        m_AdShown = 0;
        return false;
    }
    m_AdShown += dt;
    // The count restarts after the key, so an ad that is still up gets another one 5.5 seconds
    // later.
    if (m_AdShown >= kSecondsToWatchAnAd) {
        engine::Engine::Instance().Injector().Tap(engine::Key::Escape);
        m_AdShown = 0;
    }
    return true;
}

void AutoPlay::Update() {
    engine::Engine& engine = engine::Engine::Instance();
    const float dt = engine.GetTime().deltaTime();
    // Unscaled time keeps this wait running while game time is slowed or stopped.
    if (CloseAd(engine.GetTime().unscaledDeltaTime())) {
        m_Resting = 0;
        return;
    }
    // Outside the game scene there is nothing to play (and no controller to look for).
    if (engine.Scenes().ActiveScene().Name() != LocalGlobalSetting::SCENE_MAIN) {
        m_Resting = 0;
        if (m_PlaysOn)
            PlayOn(false, dt);
        return;
    }
    if (CloseNotice(dt)) {
        m_Resting = 0;
        return;
    }
    GamePlayManager* play = GamePlayManager::Instance();
    // Has to come before the test below, which returns early when a game is over or there is no
    // controller.
    if (m_PlaysOn)
        PlayOn(play && GameEnded(*play), dt);
    if (!play || !WaitsForShot(*play)) {
        m_Resting = 0;
        return;
    }
    // The early exits above set this to zero, so the think time counts from when the board last
    // began waiting.
    m_Resting += dt;
    if (m_Resting < m_ThinkSeconds)
        return;
    if (ShootOnce(*play, GameRandom::Shared()))
        ++m_Shots;
    // The controller takes the tap in the next frame; a tap it did not take is tried again later.
    m_Resting = 0;
}

}  // namespace zentrapix
