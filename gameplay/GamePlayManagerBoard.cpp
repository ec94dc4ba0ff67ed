/*
 * Fills, empties and reads out the board, a map from column to bricks in which a brick's place in
 * its list is its row, counted from the top. RefreshInitInfo starts a game: it clears the old
 * board, loads the stored one, then sets the texts, the preview and the input flags from the
 * result. LayOutBoard builds a board from plain numbers instead, and BoardNumbers and
 * SnapshotBoard turn bricks back into numbers. The merge pass relies on rows matching list
 * positions, so code that adds or removes bricks must keep the two equal.
 */
#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "gameplay/Brick.h"
#include "gameplay/BricksFactoryManager.h"
#include "gameplay/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/Next.h"

namespace zentrapix {

namespace {

// Only the nodes are destroyed; the map keeps its stale handles, so callers clear it straight
// afterwards.
void DestroyBricks(std::map<int, GamePlayManager::BrickList>& board) {
    for (auto& [column, bricks] : board)
        for (const auto& brick : bricks)
            if (Brick* b = brick.Get())
                engine::Destroy(b->GetNode());
}

}  // namespace

void GamePlayManager::LoadData() {
    const GameDataManager* data = GameDataManager::Instance();
    if (data) {
        m_MaxScore = data->m_MaxScore;
        m_Score = data->m_Score;
        m_HitValue = data->m_HitValue;
        m_CombineValue = data->m_CombineValue;
        // The stored descent applies only to a board with bricks; an empty one starts at 0.
        m_DownValue = data->m_BrickCount != 0 ? data->m_DownValue : 0;
        m_ContinueGame = data->m_BoolContineGame == 1;
        GetMoney = data->m_getMoney;
    }
    DestroyBricks(m_BricksDic);
    m_BricksDic.clear();
    // Indexing creates the empty list, so code that walks the map meets all five columns even when
    // nothing is loaded.
    for (int column = 0; column < BoardGeometry::kColumns; ++column)
        m_BricksDic[column];

    if (data && data->m_BrickCount > 0) {
        BricksFactoryManager* factory = BricksFactoryManager::Instance();
        for (const auto& [column, numbers] : data->BricksInfo()) {
            if (!factory || column < 0 || column >= BoardGeometry::kColumns)
                continue;
            BrickList& bricks = m_BricksDic[column];
            for (size_t i = 0; i < numbers.size(); ++i) {
                Brick& brick = factory->CreateBrick(column, static_cast<int>(i), numbers[i], m_MaxValue);
                brick.m_Index = static_cast<int>(bricks.size());
                brick.PlaceAtSlot();
                bricks.emplace_back(&brick);
            }
        }
    }

    m_BrickNumDic.clear();
    const std::map<int, int> saved = data ? data->BrickNumDic() : std::map<int, int>{};
    // Rebuilds the counts with exactly thirteen keys, 2, 4, 8 up to 8192. A value absent from the
    // stored counts gets 0, and stored keys outside this series are dropped.
    for (int value = 2; value <= 8192; value *= 2) {
        const auto it = saved.find(value);
        m_BrickNumDic[value] = it != saved.end() ? it->second : 0;
    }
}

void GamePlayManager::ClearData() {
    DestroyBricks(m_BricksDic);
    m_BricksDic.clear();
    m_Score = 0;
    m_DownValue = 0;
    m_ContinueGame = false;
    m_isOpenLevelUpTip = false;
    GetMoney = 0;
}

// ClearData comes first because LoadData leaves the score, descent and money as they are when
// there is no data manager. The texts and the content position follow, since they show the loaded
// values.
void GamePlayManager::RefreshInitInfo() {
    ClearData();
    LoadData();
    if (engine::Text* text = m_ScoreText.Get())
        text->SetText(std::to_string(m_Score));
    if (engine::Text* text = m_MaxScoreText.Get())
        text->SetText(std::to_string(m_MaxScore));
    if (engine::Node* root = m_ContentRoot.Get())
        root->SetLocalPosition({NEXT_OFFX, -m_DownValue, 0});
    if (Next* next = m_Next.Get())
        next->Init(2, NextValue());
    m_State = GameState::None;
    playLiHua = false;
    HideMoney();
    m_CombineTimes = 0;
    m_MergesPopped = 0;
    // A leftover hit would make the next Check push the board back without a shot, and a leftover
    // press would let a lone release shoot.
    m_Hit = false;
    m_Press = false;
}

void GamePlayManager::LayOutBoard(const std::vector<std::vector<int>>& columns) {
    DestroyBricks(m_BricksDic);
    m_BricksDic.clear();
    for (int column = 0; column < BoardGeometry::kColumns; ++column)
        m_BricksDic[column];
    BricksFactoryManager* factory = BricksFactoryManager::Instance();
    if (!factory)
        return;
    // Columns missing from the input stay empty: two given columns leave 2, 3 and 4 without
    // bricks.
    for (int column = 0; column < std::min<int>(BoardGeometry::kColumns, static_cast<int>(columns.size()));
         ++column) {
        BrickList& bricks = m_BricksDic[column];
        for (const int number : columns[static_cast<size_t>(column)]) {
            Brick& brick = factory->CreateBrick(column, static_cast<int>(bricks.size()), number, m_MaxValue);
            brick.PlaceAtSlot();
            bricks.emplace_back(&brick);
        }
    }
}

std::vector<std::vector<int>> GamePlayManager::BoardNumbers() const {
    std::vector<std::vector<int>> numbers(BoardGeometry::kColumns);
    for (const auto& [column, bricks] : m_BricksDic) {
        if (column < 0 || column >= BoardGeometry::kColumns)
            continue;
        for (const auto& brick : bricks)
            if (const Brick* b = brick.Get())
                numbers[static_cast<size_t>(column)].push_back(b->Number());
    }
    return numbers;
}

BoardSnapshot GamePlayManager::SnapshotBoard() const {
    BoardSnapshot snapshot;
    for (const auto& [column, bricks] : m_BricksDic) {
        std::vector<int>& numbers = snapshot.columns[column];
        for (const auto& brick : bricks)
            if (const Brick* b = brick.Get())
                numbers.push_back(b->Number());
    }
    snapshot.brickNumDic = m_BrickNumDic;
    snapshot.downValue = m_DownValue;
    return snapshot;
}

// Returns null for a column or row off the board, so neighbour tests may ask for row -1 or column
// 5 without checking first.
Brick* GamePlayManager::BrickAt(int column, int row) const {
    const auto it = m_BricksDic.find(column);
    if (it == m_BricksDic.end() || row < 0 || static_cast<size_t>(row) >= it->second.size())
        return nullptr;
    return it->second[static_cast<size_t>(row)].Get();
}

}  // namespace zentrapix
