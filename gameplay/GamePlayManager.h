#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/SceneSingleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "gameplay/BoardGeometry.h"
#include "gameplay/GameState.h"
#include "gameplay/IPlayController.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class Node;
class Sprite;
class Text;
}  // namespace engine

namespace zentrapix {

class Brick;
class LocalizedText;
class Next;
class TextTweener;
enum class MsgSubType;

// The play controller of the game scene: the board of five columns, the shot, the merge passes and
// combos, the descent and the game-over test, pause and resume. One state routine runs per frame
// (see GameState). It runs headless with no views: the "Main" scene alone is enough.
//
// The class is split by aspect: GamePlayManager.cpp (life, states, dispatch, messages),
// GamePlayManagerBoard.cpp (board model), GamePlayManagerInput.cpp (pointer and keys),
// GamePlayManagerRules.cpp (the merge pass), GamePlayManagerDifficulty.cpp (next value, speed steps,
// achievements), GamePlayManagerScore.cpp (score texts and records).
class GamePlayManager : public SceneSingleton<GamePlayManager>, public IPlayController {
  public:
    using BrickList = std::vector<engine::Handle<Brick>>;

    static constexpr int CELL_SIZE = BoardGeometry::CELL_SIZE;
    static constexpr float ContentWidth = BoardGeometry::ContentWidth;
    static constexpr float CONTENT_HEIGHT = BoardGeometry::CONTENT_HEIGHT;
    static constexpr float WARNING_DIS = BoardGeometry::WARNING_DIS;
    static constexpr float NEXT_OFFX = BoardGeometry::NEXT_OFFX;
    // Presses above this viewport height (the top fifth of the screen) never shoot.
    static constexpr float kMaxPressViewportY = 0.8f;
    // The combo banner's tweens.
    static constexpr std::string_view kComboTweenIds[] = {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5"};

    // --- life and states (GamePlayManager.cpp) ------------------------------------------------------
    // The game view calls it on entering: camera, a fresh board, hidden, message listeners.
    void Initialize();
    void ChangeState(GameState state);
    GameState State() const { return m_State; }
    void GameStartForWait();
    void GamePlay();
    void ContinueGame();
    bool CheckGameOver();
    bool checkGameWin() const { return false; }
    void SetHand(bool show);
    void Show();
    void Hide();
    void OnGameState(MsgSubType type);
    void OnAdWatchChange(bool watching);

    // --- board (GamePlayManagerBoard.cpp) -----------------------------------------------------------
    void LoadData();
    void ClearData();
    void RefreshInitInfo();
    // Lays the board out at once from numbers, column → top first (tests, the simulator); columns
    // outside 0 … 4 are ignored.
    void LayOutBoard(const std::vector<std::vector<int>>& columns);
    // The numbers of the board, five columns, top first.
    std::vector<std::vector<int>> BoardNumbers() const;
    BoardSnapshot SnapshotBoard() const override;
    std::map<int, BrickList>& BricksDic() { return m_BricksDic; }
    const std::map<int, BrickList>& BricksDic() const { return m_BricksDic; }
    const std::map<int, int>& BrickNumDic() const { return m_BrickNumDic; }

    // --- shot and merge (GamePlayManagerInput.cpp, GamePlayManagerRules.cpp) -------------------------
    void Selected(int array, int value);
    void Handle();
    void StartWait();
    void CourseHandle();
    void Tween();
    void Check();
    void recursionBrick(Brick* combineBrick, Brick* selfBrick, Brick* ignoreBrick);
    void ComboAction(int count = 0);
    void ComboActionComplete();
    void PlayCombineAudio(int times);
    void GiveMoney();
    int RandomMoneyArray();
    void PlayEffect(engine::Vec2 position, int num);
    // The column under a pointer at a screen point (layout units), and whether a press there counts.
    int ColumnAtScreenPoint(engine::Vec2 screen) const;
    bool PressCounts(engine::Vec2 screen) const;

    // --- difficulty (GamePlayManagerDifficulty.cpp) -------------------------------------------------
    int NextValue();
    void SetLevelUpContent(bool Leapfrogto) override;
    void LevelUpTween();
    void openAchievement(int num);
    void gaProcessBigNumCount(int num);

    // --- score (GamePlayManagerScore.cpp) -----------------------------------------------------------
    void RefreshScore();
    void ShowScoreTweener(int score, engine::Vec2 position);
    bool NewRecordScore() const { return playLiHua; }

    // --- read-only views for the game views, the simulator and tests ----------------------------------
    int Score() const { return m_Score; }
    int MaxSocre() const { return m_MaxScore; }
    float DownValue() const { return m_DownValue; }
    int ComboCounter() const { return m_ComboCounter; }
    bool BoolContinueGame() const { return m_ContinueGame; }
    // Bricks that popped into a partner (removed in a merge pass) since the game started.
    long long MergesPopped() const { return m_MergesPopped; }
    bool IsPaused() const { return isPause; }
    GameState StateWhenPause() const { return stateWhenPause; }
    Next* GetNext() const { return m_Next.Get(); }
    engine::Node* ContentRoot() const { return m_ContentRoot.Get(); }
    bool WarningShown() const;
    bool LevelUpTipArmed() const { return m_isOpenLevelUpTip; }
    const std::string& LevelUpText() const { return m_LevelUpContent; }

    // --- settings of the scene ----------------------------------------------------------------------
    int m_MaxValue = 8192;
    // Merges before a money token is offered; the scene lowers it (the default offers none).
    int m_GiveMoneyForCombineTimes = 2147483647;

    // --- game state shared with the game manager and the views --------------------------------------
    int m_CombineTimes = 0;
    int m_LasetSelect = -1;
    int GetMoney = 0;
    int m_Score = 0;
    int m_MaxScore = 0;
    bool playLiHua = false;
    engine::Handle<engine::Text> m_ScoreText;
    engine::Handle<engine::Text> m_MaxScoreText;

    // --- scene objects (bound by the scene template) ------------------------------------------------
    engine::Handle<engine::Node> m_Canvas;
    engine::Handle<engine::Node> m_Content;
    engine::Handle<engine::Node> m_ContentRoot;
    engine::Handle<Next> m_Next;
    engine::Handle<engine::Image> m_warningFrame;
    engine::Handle<engine::Node> hand;
    engine::Handle<TextTweener> m_TextTweener;
    engine::Handle<LocalizedText> m_HitText;
    engine::Handle<engine::Node> UI_ComboBox;
    std::vector<std::shared_ptr<engine::Sprite>> TextEffect_image;
    engine::Handle<engine::Node> m_levelBg;
    engine::Handle<TextTweener> m_LevelUpTweenr;
    engine::Handle<engine::Text> m_LevelUpText;

  protected:
    void Update() override;
    void OnDestroy() override;
    // A game in progress is saved when the app goes to the background or quits, so the next start
    // can offer to continue it.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    bool GameInProgress() const;

  private:
    struct PointerSample;

    void Descend();
    void ReadInput(PointerSample& sample) const;
    void RunInput(bool startWait);
    void ShowWarning(bool show);
    void DropBricksBelowKeptRows();
    // Phases of Check.
    bool ApplyFinishedMerges();
    int HighestNumber() const;
    void FindEqualNeighbours();
    void DecideMerges(int highest);
    void Rest(bool beganWithShot, int highest);
    Brick* BrickAt(int column, int row) const;
    void Absorb(Brick& brick, int best);
    void HideStartHint(bool stop);
    bool StartHintShown() const;
    void WalkChain(Brick& combineBrick, const Brick& selfBrick, const Brick* ignoreBrick,
                   std::vector<const Brick*>& entered, std::vector<const Brick*>& counted);
    // The money token and the game manager, reached where the rules need them.
    void CollectMoneyInShotColumn();
    void MoveMoneyUnderItsColumn();
    bool MoneyOut() const;
    void OfferMoney(int column, int index);
    void HideMoney();
    void StopCourse();
    void CompleteCourse();
    void OnGameStateMessage(const std::any& payload);
    void OnAdWatchChangeMessage(const std::any& payload);

    GameState m_State = GameState::None;
    GameState stateWhenPause = GameState::None;
    bool isPause = false;
    float m_DownValue = 0;
    bool m_ContinueGame = false;
    float m_HitValue = 22;
    float m_CombineValue = 6;
    bool m_Hit = false;
    bool m_Press = false;
    int m_CombineOneTimes = 0;
    int m_ComboCounter = 0;
    long long m_MergesPopped = 0;
    bool m_isOpenLevelUpTip = false;
    std::string m_LevelUpContent;
    bool m_Listening = false;
    engine::Handle<engine::Camera> gameCamera;
    std::map<int, BrickList> m_BricksDic;
    std::map<int, int> m_BrickNumDic;
    std::vector<engine::Handle<Brick>> m_ChangeList;
};

}  // namespace zentrapix
