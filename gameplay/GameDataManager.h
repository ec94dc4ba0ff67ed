#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/ServiceSingleton.h"
#include "gameplay/IPlayController.h"
#include "gameplay/ValuePer.h"
#include "ui/SkinType.h"

namespace zentrapix {

// The game's settings and progress: fall speed, push-back, scores, the saved unfinished board,
// counters, first-time flags, sound and vibration switches and skins, kept in the engine's settings
// store. One for the whole run, set up once by the launch; the next-value weights come from the game
// scene (NextValueWeights) unless set before.
//
// The fields are the game's shared state: the play controller and the game manager read and write
// them directly, as they do a game's numbers.
class GameDataManager : public ServiceSingleton<GameDataManager> {
  public:
    static constexpr std::string_view TypeName() { return "GameDataManager"; }

    static constexpr int MaxLevel = 50;
    static constexpr float SpeedChangeScale = 1.2f;
    static constexpr float SpeedChangeScale1 = 1.5f;
    static constexpr float SpeedChangeScale2 = 1.8f;
    static constexpr float DefNormalDownSpeed = 2.4f;
    static constexpr float DefHardDownSpeed = 2.7f;
    static constexpr float DefNormalHitValue = 12.0f;
    static constexpr float DefHardHitValue = 10.0f;
    // The values of the counters of a board, smallest first: 2 … 8192.
    static constexpr int kCountedValues = 13;

    // Settings-store keys.
    static constexpr char UNLOCKSKIN[] = "UNLOCKSKIN";
    static constexpr char USESKIN[] = "USESKIN";
    static constexpr char GAMEMODE[] = "GAMEMODE";
    static constexpr char GAMELEVEL[] = "GAMELEVEL";
    static constexpr char ISOPENACHIEVE[] = "C_ISOPENACHIEVE";
    static constexpr char MAXSCORE[] = "MAXSCORE";
    static constexpr char OLD_MAXSCORE[] = "MaxScore";
    static constexpr char SCORE[] = "SCORE";
    static constexpr char DAY[] = "DAY";
    static constexpr char GAMEDAY[] = "GAMEDAY";
    static constexpr char DAYTWOSEND[] = "DAYTWOSEND";
    static constexpr char NORMALMAXGAMETIMES[] = "NORMALMAXGAMETIMES";
    static constexpr char HARDMAXGAMETIMES[] = "HARDMAXGAMETIMES";
    static constexpr char HARDSTARTTIMES[] = "HARDSTARTTIMES";
    static constexpr char PROCESS_2048[] = "C_PROCESS_2048";
    static constexpr char PROCESS_4096[] = "C_PROCESS_4096";
    static constexpr char PROCESS_8192[] = "C_PROCESS_8192";
    static constexpr char PROCESS_COVER[] = "PROCESS_COVER";
    static constexpr char GALOGINSTATE[] = "GALOGINSTATE";
    static constexpr char BOOLCONTINUEGAME[] = "BOOLCONTINUEGAME";
    static constexpr char CONTINUEVIDEO[] = "ONTINUEVIDEO";
    static constexpr char BIGENDVIDEO[] = "BIGENDVIDEO";
    static constexpr char RESUMEVIDEO[] = "RESUMEVIDEO";
    static constexpr char PAUSEVIDEO[] = "PAUSEVIDEO";
    static constexpr char OPENVIDEO[] = "OPENVIDEO";
    static constexpr char PROCESSOPEN[] = "PROCESSOPEN";
    static constexpr char PROCESSFIRSTSHOOT[] = "C_PROCESSFIRSTSHOOT";
    static constexpr char FIRSTTOUCH[] = "FIRSTTOUCH";
    static constexpr char MONEY[] = "MONEY";
    static constexpr char GETMONEY[] = "GETMONEY";
    static constexpr char AUDIO[] = "AUDIO";
    static constexpr char PHONESHAKE[] = "PHONESHAKE";
    static constexpr char GRADE[] = "GRADE";
    static constexpr char GRADETIMER[] = "GRADETIMERNEW";
    static constexpr char DOWNSPEED[] = "DOWNSPEED";
    static constexpr char DOWNVALUE[] = "DOWNVALUE";
    static constexpr char BRICKCOUNT[] = "BRICKCOUNT";
    static constexpr char BRICKNUMDIC[] = "BRICKNUMDIC";
    static constexpr char COURSE[] = "COURSE";

    // The launch: the skins of the configuration, then the store.
    void Initialize() override;
    void Load();

    // `state`: 0 keeps the game for later, 1 ends it, 2 ends or abandons it (a `continueGame` true
    // abandons it without counting it).
    void SaveDataForGameOver(int score, int state, bool continueGame);
    void SaveDataForAppPause(int score, bool continuegame) { SaveDataForGameOver(score, 0, continuegame); }

    // The merge pass reports the highest number on the board; mode 1 speeds up at 2048, 4096, 8192.
    void SetDownSpeed(int num);

    void CompleteCourse();
    void GAOpen();
    void GAFirstShoot();
    void GAFirstTouch();
    bool SkinMeetBuyCondition(SkinType type) const;

    // The tutorial is done.
    bool Course() const;
    std::vector<ValuePer> ValueList() const { return m_ValueList; }
    std::map<int, std::vector<int>> BricksInfo() const { return m_BricksInfo; }
    const std::map<int, int>& BrickNumDic() const { return m_BrickNumDic; }
    SkinType UseSkinType() const { return m_UseSkinType; }

    // The play controller of the running game scene, while it lives.
    void AttachPlayController(IPlayController* controller) { m_PlayController = controller; }
    void DetachPlayController(const IPlayController* controller) {
        if (m_PlayController == controller)
            m_PlayController = nullptr;
    }

    float m_DownSpeedDef = DefNormalDownSpeed;
    float m_CombineValueDef = 6.0f;
    int m_GameMode = 0;
    int m_GameLevel = 1;
    int m_MaxScore = 0;
    int m_Score = 0;
    float m_DownValue = 0;
    float m_HitValue = 0;
    float m_DownSpeed = 0;
    float m_CombineValue = 6.0f;
    int m_NormalMaxGameTimes = 0;
    int m_HardMaxGameTimes = 0;
    int m_HardStartTimes = 0;
    bool m_PhoneShake = true;
    bool m_Audio = true;
    int m_Money = 0;
    int m_getMoney = 0;
    bool m_Grade = false;
    int m_GradeTimer = 0;
    int m_BrickCount = 0;
    SkinType m_UseSkinType = SkinType::DAY;
    int m_ContinueVideo = 0;
    int m_BigEndVideo = 0;
    int m_ResumVideo = 0;
    int m_PauseVideo = 0;
    int m_OpenVideo = 0;
    int m_Day = 0;
    int m_VideoTime = 0;
    int m_GameDay = 0;
    int m_BoolContineGame = 0;
    int m_ProcessOpen = 0;
    int m_ProcessFirstShoot = 0;
    int m_isFirstTouch = 0;
    int m_process2048 = 0;
    int m_process4096 = 0;
    int m_process8192 = 0;
    bool m_process_cover = false;
    int m_isOpenAchieve = 0;
    std::map<int, std::vector<int>> m_BricksInfo;
    std::map<int, int> m_BrickNumDic;
    std::vector<ValuePer> m_ValueList;
    // Skin → owned, in the order of the configuration's skin records.
    std::vector<std::pair<SkinType, bool>> m_SkinListState;
    int m_GALoginState = 0;

  private:
    void LoadSkins(const std::string& unlocked, const std::string& inUse);
    // The saved board; false (and the board counts as absent) when any number in it is malformed.
    bool LoadSavedBoard();
    void SaveEveryTime();
    void SaveBoardForLater(const BoardSnapshot& board);

    IPlayController* m_PlayController = nullptr;
};

}  // namespace zentrapix
