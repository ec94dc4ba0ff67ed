/*
 * Holds the player's progress, settings and unfinished board in memory and mirrors them in the
 * preferences store. Initialize lists the skins before it calls Load, because stored unlocks can
 * only mark skins already in the list. At the end of a game or on leaving it, SaveDataForGameOver
 * writes the lasting values and then either stores the board or resets the per-game ones. The
 * stored brick count links both sides: Load reads a board only when that count is above zero.
 */
#include "gameplay/GameDataManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "app/AppServices.h"
#include "data/ConfigeManager.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "gameplay/NextValueWeights.h"
#include "ui/Message.h"
#include "ui/MsgType.h"

namespace zentrapix {

namespace {

engine::PlayerPrefs& Store() {
    return engine::Engine::Instance().Prefs();
}

// Keeps empty parts: ":1:2" gives "", "1" and "2", and an empty text gives one empty part. The
// parts are views into the text, which must outlive them.
std::vector<std::string_view> SplitAtColons(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(':', start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::optional<int> ParseDecimal(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12x" is refused, as is a number too large for int.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

bool IsBrickValue(int n) {
    // A power of two shares no bit with the number below it: 8 & 7 is 0, while 6 & 5 is 4.
    return n >= 2 && n <= 8192 && (n & (n - 1)) == 0;
}

// The engine's float tolerance, as in a game engine's "approximately".
bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 at 1000, and has a small floor so
    // that values near zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}

// {2, 16} becomes "2:16". An empty list becomes an empty string, which LoadSavedBoard takes as an
// empty column.
std::string JoinWithColons(const std::vector<int>& numbers) {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i)
            text += ':';
        text += std::to_string(numbers[i]);
    }
    return text;
}

}  // namespace

void GameDataManager::Initialize() {
    if (m_ValueList.empty())
        m_ValueList = NextValueWeights::ReadFromScene();
    for (const SkinInfo& skin : ConfigeManager::Instance()->Config()) {
        // Skips skins already listed, so a repeated call adds no duplicates and keeps their owned
        // state. New entries start as owned when their price is 0.
        const bool known =
            std::ranges::any_of(m_SkinListState, [&](const auto& e) { return e.first == skin.Type(); });
        if (!known)
            m_SkinListState.emplace_back(skin.Type(), skin.Price() == 0);
    }
    Load();
}

void GameDataManager::Load() {
    engine::PlayerPrefs& store = Store();
    // LoadSavedBoard appends to the columns, so a second Load without this would double the
    // bricks.
    m_BricksInfo.clear();
    m_BrickNumDic.clear();

    LoadSkins(store.GetString(UNLOCKSKIN, ""), store.GetString(USESKIN, "NOTEBOOK"));
    m_GameMode = store.GetInt(GAMEMODE, 0);
    m_GameLevel = store.GetInt(GAMELEVEL, 1);
    m_isOpenAchieve = store.GetInt(ISOPENACHIEVE, 0);
    // The best score may sit under either key, and the larger wins. SaveEveryTime writes it back
    // under MAXSCORE only.
    m_MaxScore = std::max(store.GetInt(MAXSCORE, 0), store.GetInt(OLD_MAXSCORE, 0));
    m_Score = store.GetInt(SCORE, 0);
    m_Day = store.GetInt(DAY, 0);
    m_GameDay = store.GetInt(GAMEDAY, 0);
    m_VideoTime = store.GetInt(DAYTWOSEND, 0);
    m_NormalMaxGameTimes = store.GetInt(NORMALMAXGAMETIMES, 0);
    m_HardMaxGameTimes = store.GetInt(HARDMAXGAMETIMES, 0);
    m_HardStartTimes = store.GetInt(HARDSTARTTIMES, 0);
    m_process2048 = store.GetInt(PROCESS_2048, 0);
    m_process4096 = store.GetInt(PROCESS_4096, 0);
    m_process8192 = store.GetInt(PROCESS_8192, 0);
    m_process_cover = store.GetInt(PROCESS_COVER, 0) == 1;
    m_GALoginState = store.GetInt(GALOGINSTATE, 0);
    if (m_GALoginState == 0)
        m_GALoginState = 1;
    m_BoolContineGame = store.GetInt(BOOLCONTINUEGAME, 0);
    m_ContinueVideo = store.GetInt(CONTINUEVIDEO, 0);
    m_BigEndVideo = store.GetInt(BIGENDVIDEO, 0);
    m_ResumVideo = store.GetInt(RESUMEVIDEO, 0);
    m_PauseVideo = store.GetInt(PAUSEVIDEO, 0);
    m_OpenVideo = store.GetInt(OPENVIDEO, 0);
    m_ProcessOpen = store.GetInt(PROCESSOPEN, 0);
    m_ProcessFirstShoot = store.GetInt(PROCESSFIRSTSHOOT, 0);
    m_isFirstTouch = store.GetInt(FIRSTTOUCH, 0);
    m_Money = store.GetInt(MONEY, 0);
    m_getMoney = store.GetInt(GETMONEY, 0);
    m_Audio = store.GetInt(AUDIO, 1) == 1;
    m_PhoneShake = store.GetInt(PHONESHAKE, 1) == 1;
    m_Grade = store.GetInt(GRADE, 0) == 1;
    m_GradeTimer = store.GetInt(GRADETIMER, 0);
    // The default depends on m_GameMode, which therefore has to be read first.
    m_DownSpeed = store.GetFloat(DOWNSPEED, m_GameMode == 0 ? DefNormalDownSpeed : DefHardDownSpeed);
    m_DownValue = store.GetFloat(DOWNVALUE, 0);
    m_BrickCount = store.GetInt(BRICKCOUNT, 0);
    m_CombineValue = m_CombineValueDef;

    // The count decides whether the column strings mean anything: a finished game stores a count
    // of 0 but leaves the strings in place.
    if (m_BrickCount > 0 && !LoadSavedBoard()) {
        // A damaged store never starts a game with a corrupt board: the saved game is dropped whole.
        engine::Log::Warning("GameDataManager: the saved board is malformed; starting without it");
        m_BricksInfo.clear();
        m_BrickNumDic.clear();
        m_BrickCount = 0;
        m_Score = 0;
        m_DownValue = 0;
        m_getMoney = 0;
        m_BoolContineGame = 0;
    }
}

void GameDataManager::LoadSkins(const std::string& unlocked, const std::string& inUse) {
    for (std::string_view entry : SplitAtColons(unlocked)) {
        // SaveEveryTime puts a colon before each skin, so the first part of its list is empty.
        if (entry.empty())
            continue;
        std::optional<SkinType> type = ParseSkinType(entry);
        if (!type)
            continue;
        for (auto& [skin, owned] : m_SkinListState)
            if (skin == *type)
                owned = true;
    }
    // The stored skin is read, but the game always plays in the notebook skin.
    (void)inUse;
    m_UseSkinType = SkinType::NOTEBOOK;
}

// Returns false at the first bad entry and leaves what was read so far in the maps; the caller has
// to clear them.
bool GameDataManager::LoadSavedBoard() {
    engine::PlayerPrefs& store = Store();
    for (int column = 0; column < 5; ++column) {
        // The lookup creates the column, so after a successful load all five exist, empty ones
        // included.
        std::vector<int>& numbers = m_BricksInfo[column];
        const std::string text = store.GetString(std::to_string(column), "");
        if (text.empty())
            continue;
        for (std::string_view part : SplitAtColons(text)) {
            const std::optional<int> n = ParseDecimal(part);
            if (!n || !IsBrickValue(*n))
                return false;
            numbers.push_back(*n);
        }
    }
    const std::string counters = store.GetString(BRICKNUMDIC, "");
    // Missing counters do not spoil the board; m_BrickNumDic just stays empty.
    if (counters.empty())
        return true;
    const std::vector<std::string_view> parts = SplitAtColons(counters);
    if (parts.size() > kCountedValues)
        return false;
    // A counter's position gives its brick value: "3:0:1" means three for 2, none for 4 and one
    // for 8.
    int value = 2;
    for (std::string_view part : parts) {
        const std::optional<int> n = ParseDecimal(part);
        if (!n || *n < 0)
            return false;
        m_BrickNumDic[value] = *n;
        value *= 2;
    }
    return true;
}

// State 0 keeps the game for later, and any other state ends it. States 1 and 2 also clear the
// continue flag; state 1 counts the game as played, state 2 only when continueGame is false. Flag
// and counters are settled first because SaveEveryTime stores them.
void GameDataManager::SaveDataForGameOver(int score, int state, bool continueGame) {
    engine::PlayerPrefs& store = Store();
    m_BoolContineGame = continueGame ? 1 : 0;
    if (state == 1 || state == 2) {
        m_BoolContineGame = 0;
        if (state == 1 || !continueGame) {
            (m_GameMode == 0 ? m_NormalMaxGameTimes : m_HardMaxGameTimes) += 1;
            m_GradeTimer += 1;
        }
    }
    if (state != 0) {
        m_Score = 0;
        // Only an ended game can raise the best score; one kept for later stores its score alone.
        m_MaxScore = std::max(score, m_MaxScore);
    } else {
        m_Score = score;
    }
    store.SetInt(SCORE, m_Score);
    SaveEveryTime();

    // SaveBoardForLater adds each column's size to this field, so it must start from zero.
    m_BrickCount = 0;
    if (state == 0) {
        // Without a play controller an empty snapshot is stored, which deletes the column keys and
        // leaves a brick count of 0.
        SaveBoardForLater(m_PlayController ? m_PlayController->SnapshotBoard() : BoardSnapshot{});
    } else {
        store.SetInt(BRICKCOUNT, 0);
        m_DownValue = 0;
        store.SetFloat(DOWNVALUE, 0);
        m_DownSpeed = m_DownSpeedDef;
        store.SetFloat(DOWNSPEED, m_DownSpeed);
        m_isOpenAchieve = 0;
        store.SetInt(ISOPENACHIEVE, 0);
        m_getMoney = 0;
        store.SetInt(GETMONEY, 0);
    }
}

// Leaves out the score, board, fall speed, ISOPENACHIEVE and GETMONEY, which SaveDataForGameOver
// and SaveBoardForLater write.
void GameDataManager::SaveEveryTime() {
    engine::PlayerPrefs& store = Store();
    std::string unlocked;
    for (const auto& [skin, owned] : m_SkinListState)
        if (owned)
            unlocked += ":" + std::to_string(static_cast<int>(skin));
    store.SetString(UNLOCKSKIN, unlocked);
    store.SetString(USESKIN, std::string(SkinTypeName(m_UseSkinType)));
    store.SetInt(MAXSCORE, m_MaxScore);
    store.SetInt(DAY, m_Day);
    store.SetInt(GAMEDAY, m_GameDay);
    store.SetInt(DAYTWOSEND, m_VideoTime);
    store.SetInt(NORMALMAXGAMETIMES, m_NormalMaxGameTimes);
    store.SetInt(HARDMAXGAMETIMES, m_HardMaxGameTimes);
    store.SetInt(HARDSTARTTIMES, m_HardStartTimes);
    store.SetInt(PROCESS_2048, m_process2048);
    store.SetInt(PROCESS_4096, m_process4096);
    store.SetInt(PROCESS_8192, m_process8192);
    store.SetInt(PROCESS_COVER, m_process_cover ? 1 : 0);
    store.SetInt(GALOGINSTATE, m_GALoginState);
    store.SetInt(BOOLCONTINUEGAME, m_BoolContineGame);
    store.SetInt(CONTINUEVIDEO, m_ContinueVideo);
    store.SetInt(BIGENDVIDEO, m_BigEndVideo);
    store.SetInt(RESUMEVIDEO, m_ResumVideo);
    store.SetInt(PAUSEVIDEO, m_PauseVideo);
    store.SetInt(OPENVIDEO, m_OpenVideo);
    store.SetInt(PROCESSOPEN, m_ProcessOpen);
    store.SetInt(PROCESSFIRSTSHOOT, m_ProcessFirstShoot);
    store.SetInt(MONEY, m_Money);
    store.SetInt(AUDIO, m_Audio ? 1 : 0);
    store.SetInt(PHONESHAKE, m_PhoneShake ? 1 : 0);
    store.SetInt(GRADE, m_Grade ? 1 : 0);
    store.SetInt(GRADETIMER, m_GradeTimer);
}

// Expects m_BrickCount to be 0 on entry. Memory and store are updated side by side, column by
// column.
void GameDataManager::SaveBoardForLater(const BoardSnapshot& board) {
    engine::PlayerPrefs& store = Store();
    // The saved game in memory follows what is stored, so a game started later in this run
    // continues this board and not the one read at launch.
    m_BricksInfo.clear();
    for (int column = 0; column < 5; ++column) {
        const std::string key = std::to_string(column);
        const auto it = board.columns.find(column);
        if (it == board.columns.end()) {
            // Deleting the key keeps a column of an earlier save from coming back with this board.
            store.DeleteKey(key);
            continue;
        }
        store.SetString(key, JoinWithColons(it->second));
        m_BricksInfo[column] = it->second;
        m_BrickCount += static_cast<int>(it->second.size());
    }
    std::vector<int> counters;
    m_BrickNumDic.clear();
    for (int value = 2, i = 0; i < kCountedValues; ++i, value *= 2) {
        const auto it = board.brickNumDic.find(value);
        // A value without a counter is written as 0, since leaving it out would shift the later
        // counters to the wrong values.
        counters.push_back(it == board.brickNumDic.end() ? 0 : it->second);
        m_BrickNumDic[value] = counters.back();
    }
    store.SetString(BRICKNUMDIC, JoinWithColons(counters));
    store.SetInt(BRICKCOUNT, m_BrickCount);
    m_DownValue = board.downValue;
    store.SetFloat(DOWNVALUE, board.downValue);
    store.SetFloat(DOWNSPEED, m_DownSpeed);
    store.SetInt(ISOPENACHIEVE, m_isOpenAchieve);
    store.SetInt(GETMONEY, m_getMoney);
}

// Raises the fall speed to the step that belongs to num. The speed never drops here, so a later,
// smaller num changes nothing. Modes 0 and 2 keep their speed.
void GameDataManager::SetDownSpeed(int num) {
    if (m_GameMode == 0 || m_GameMode == 2)
        return;
    const float scale = num >= 8192   ? SpeedChangeScale2
                        : num >= 4096 ? SpeedChangeScale1
                        : num >= 2048 ? SpeedChangeScale
                                      : 1.0f;
    const float target = scale * m_DownSpeedDef;
    if (m_DownSpeed >= target || Approximately(m_DownSpeed, target))
        return;
    // True when a step was skipped: the 4096 speed is due while the speed is still the default, or
    // the 8192 speed while it has not passed the 2048 step. It has to be worked out before
    // m_DownSpeed changes.
    const bool leapfrog = (scale == SpeedChangeScale1 && Approximately(m_DownSpeed, m_DownSpeedDef)) ||
                          (scale == SpeedChangeScale2 && m_DownSpeed <= SpeedChangeScale * m_DownSpeedDef);
    if (m_PlayController)
        m_PlayController->SetLevelUpContent(leapfrog);
    m_DownSpeed = target;
}

void GameDataManager::CompleteCourse() {
    // Set before the message goes out, so a listener that asks Course() can find the tutorial
    // finished.
    AppServices::Instance().gameData->SetHasFinishTutorial(true);
    Message::Send(MsgType::TUTORIAL_FINISH);
    Store().SetInt(COURSE, 1);
}

// Stored at once, without waiting for the next SaveEveryTime.
void GameDataManager::GAOpen() {
    m_ProcessOpen = 1;
    Store().SetInt(PROCESSOPEN, 1);
}

void GameDataManager::GAFirstShoot() {
    m_ProcessFirstShoot = 1;
    Store().SetInt(PROCESSFIRSTSHOOT, 1);
}

void GameDataManager::GAFirstTouch() {
    m_isFirstTouch = 1;
    // SaveEveryTime does not write this key, so the value is stored here.
    Store().SetInt(FIRSTTOUCH, 1);
}

// False for a skin already owned and for one missing from the configuration; having exactly the
// price is enough.
bool GameDataManager::SkinMeetBuyCondition(SkinType type) const {
    const bool owned =
        std::ranges::any_of(m_SkinListState, [&](const auto& e) { return e.first == type && e.second; });
    if (owned)
        return false;
    return std::ranges::any_of(ConfigeManager::Instance()->Config(), [&](const SkinInfo& skin) {
        return skin.Type() == type && skin.Price() <= m_Money;
    });
}

bool GameDataManager::Course() const {
    // The answer comes from the game data service, not from the COURSE key that CompleteCourse
    // writes.
    return AppServices::Instance().gameData->HasFinishTutorial();
}

}  // namespace zentrapix
