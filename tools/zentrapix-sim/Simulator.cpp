#include "tools/zentrapix-sim/Simulator.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>

#include "app/AppServices.h"
#include "app/BuildSettings.h"
#include "app/GameSetup.h"
#include "app/LocalGlobalSetting.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "gameplay/AutoPlay.h"
#include "gameplay/AutoPlayer.h"
#include "gameplay/GameDataManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/GameRandom.h"
#include "gameplay/Next.h"
#include "ui/ContextManager.h"
#include "ui/EventManager.h"
#include "ui/Message.h"
#include "ui/MsgSubType.h"
#include "ui/MsgType.h"
#include "ui/UIManager.h"
#include "ui/ViewAnalytics.h"

namespace zentrapix::sim {

namespace {

namespace fs = std::filesystem;

constexpr double kFrameSeconds = 1.0 / 60.0;
// A shot comes to rest in a few seconds; this bound only stops a scenario that never does.
constexpr long long kMaxFramesPerShot = 60LL * 600;
// The scene loads at the end of the first frame; its objects start in the next.
constexpr int kSetUpFrames = 2;

BoardNumbers ToBoard(const std::vector<std::vector<int>>& columns) {
    BoardNumbers board;
    for (size_t c = 0; c < board.size() && c < columns.size(); ++c)
        board[c] = columns[c];
    return board;
}

int LargestBrick(const BoardNumbers& board) {
    int largest = 0;
    for (const auto& column : board)
        for (int n : column)
            largest = std::max(largest, n);
    return largest;
}

}  // namespace

// The engine's data folder: a fresh temporary one, so that a run neither reads nor leaves a save.
struct Simulator::Folder {
    fs::path path;

    static std::unique_ptr<Folder> Make(std::string& error) {
        std::string pattern = (fs::temp_directory_path() / "zentrapix-sim-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error = "cannot make a temporary data folder";
            return nullptr;
        }
        auto folder = std::make_unique<Folder>();
        folder->path = pattern;
        return folder;
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

std::string Simulator::DefaultAssetsDir() {
    std::error_code error;
    fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (int up = 0; up < 3 && !folder.empty(); ++up, folder = folder.parent_path())
        if (fs::is_directory(folder / "assets-baked"))
            return (folder / "assets-baked").string();
    return "assets-baked";
}

std::unique_ptr<Simulator> Simulator::Create(const std::string& assetsDir, std::string& error) {
    if (engine::Engine::TryInstance()) {
        error = "an engine is already running";
        return nullptr;
    }
    if (!fs::is_regular_file(fs::path(assetsDir) / "Scenes" / "Main.json")) {
        error =
            "no baked game scene in " + assetsDir + " (build the assets-baked target, or pass --assets DIR)";
        return nullptr;
    }
    std::unique_ptr<Folder> folder = Folder::Make(error);
    if (!folder)
        return nullptr;
    engine::EngineConfig config;
    config.dataDir = folder->path.string();
    config.resourceDir = assetsDir;
    config.fixedStep = true;
    config.fixedDelta = kFrameSeconds;
    config.writeLogFile = false;
    config.headless = true;
    auto engine = std::make_unique<engine::Engine>(config);
    BuildSettings::Install(BuildSettings::Load(assetsDir + "/Settings/build.json", ""));
    SetUpGame(*engine, std::string(LocalGlobalSetting::SCENE_MAIN));
    std::unique_ptr<Simulator> simulator(new Simulator(std::move(folder), std::move(engine)));
    for (int i = 0; i < kSetUpFrames; ++i)
        simulator->m_Engine->Step();
    if (!GamePlayManager::Instance()) {
        error = "the game scene in " + assetsDir + " has no play controller";
        return nullptr;
    }
    // The part of the launch that the play needs: the save file, the player record, the skin index
    // and the game data, in the launch's order.
    AppServices& services = AppServices::Instance();
    services.prefsManager->Initialize(false, std::nullopt);
    services.gameData->Init();
    services.configeManager->Initialize();
    services.gameDataManager->Initialize();
    return simulator;
}

Simulator::Simulator(std::unique_ptr<Folder> folder, std::unique_ptr<engine::Engine> engine)
    : m_Folder(std::move(folder)), m_Engine(std::move(engine)) {}

Simulator::~Simulator() {
    m_Engine->NotifyQuit();
    // The app-wide singletons go before the engine whose objects they point into, so that the
    // next engine of this process starts clean.
    BuildSettings::Reset();
    ContextManager::Reset();
    UIManager::Reset();
    EventManager::Reset();
    AppServices::Reset();
    Message::RemoveAll();
    ViewAnalytics::SetSink(nullptr);
    m_Engine.reset();
}

GamePlayManager& Simulator::Play() const {
    return *GamePlayManager::Instance();
}

void Simulator::StartGame(bool tutorialDone) {
    AppServices::Instance().gameData->SetHasFinishTutorial(tutorialDone);
    if (ContextManager::Exists())
        ContextManager::Instance().PopAll();
    m_GameEnded = false;
    GameManager* game = GameManager::Instance();
    if (!m_GameStarted) {
        // What the game view does on entering.
        Play().Initialize();
        game->InitGame();
        m_GameStarted = true;
    } else {
        game->GameRestart();
    }
}

void Simulator::Step() {
    if (m_HeldDownSpeed)
        if (GameDataManager* data = GameDataManager::Instance())
            data->m_DownSpeed = *m_HeldDownSpeed;
    m_Engine->Step();
    ++m_Frames;
    GamePlayManager& play = Play();
    // The end of a game opens the game-over view, which may pause the (ended) board under it: the
    // game stays over.
    if (!m_GameEnded)
        m_GameEnded = AutoPlay::GameEnded(play);
    if (m_GameEnded)
        return;
    if (play.State() == GameState::Pause) {
        // A notice (an achievement) paused play: close it at once, as a player's tap would.
        if (ContextManager::Exists())
            ContextManager::Instance().PopAll();
        if (play.State() == GameState::Pause)
            Message::Send(MsgType::GAME_PLAY_STATE, MsgSubType::GAME_RESUME);
    } else if (play.State() == GameState::ContinueWait && !play.BoolContinueGame()) {
        // The revival offer: declined, nobody watches the video.
        if (ContextManager::Exists())
            ContextManager::Instance().PopAll();
        if (GameManager* game = GameManager::Instance())
            game->ContinueToGameOver();
        m_GameEnded = true;
    }
}

bool Simulator::Ended() const {
    const GameState state = Play().State();
    return m_GameEnded || state == GameState::GameOver || state == GameState::None;
}

bool Simulator::Shootable() const {
    return AutoPlay::WaitsForShot(Play());
}

engine::Vec2 Simulator::TapPoint(int column) {
    // The screen does not change during a run: each column's point is found once.
    if (!m_TapPoints) {
        std::array<engine::Vec2, 5> points{};
        for (int c = 0; c < 5; ++c)
            points[static_cast<size_t>(c)] = AutoPlay::TapPoint(Play(), c);
        m_TapPoints = points;
    }
    return (*m_TapPoints)[static_cast<size_t>(std::clamp(column, 0, 4))];
}

bool Simulator::Shoot(int column, std::optional<int> value, long long maxFrames) {
    GamePlayManager& play = Play();
    if (!Shootable())
        return false;
    if (value)
        if (Next* next = play.GetNext())
            next->Init(next->Index(), *value);
    const engine::Vec2 at = TapPoint(column);
    engine::InputInjector& input = m_Engine->Injector();
    input.Press(at);
    input.Release(at);
    const GameState before = play.State();
    Step();
    // The shot frame itself may be the one that moved on (a shot into a full board ends at once).
    long long frames = 1;
    const bool shot = play.State() != before || before == GameState::CourseHandle;
    if (!shot)
        return false;
    while (!Ended() && !Shootable() && frames < maxFrames) {
        Step();
        ++frames;
    }
    return true;
}

void Simulator::Run(const Scenario& scenario, const std::function<void(const ShotReport&)>& onShot) {
    GameRandom::SeedShared(scenario.seed);
    GamePlayManager& play = Play();
    play.m_MaxValue = scenario.maxValue;
    if (scenario.giveMoneyForCombineTimes)
        play.m_GiveMoneyForCombineTimes = *scenario.giveMoneyForCombineTimes;
    StartGame(scenario.tutorialDone);
    m_HeldDownSpeed = scenario.downSpeed;
    if (scenario.board) {
        std::vector<std::vector<int>> columns(scenario.board->begin(), scenario.board->end());
        play.LayOutBoard(columns);
    }
    play.m_LasetSelect = scenario.lastShot;

    for (size_t i = 0; i < scenario.shots.size(); ++i) {
        const ScenarioShot& shot = scenario.shots[i];
        // Play waits for a shot before the first one and after every shot at rest.
        for (long long frames = 0; !Shootable() && !Ended() && frames < kMaxFramesPerShot; ++frames)
            Step();
        if (Ended())
            break;
        const long long mergesBefore = play.MergesPopped();
        Shoot(shot.column, shot.value, kMaxFramesPerShot);
        // An ended game is reported as over, also when its game-over view has paused the board since.
        const GameState state = m_GameEnded ? GameState::GameOver : play.State();
        onShot({static_cast<int>(i), ToBoard(play.BoardNumbers()), play.Score(), play.ComboCounter(), state,
                play.MergesPopped() - mergesBefore});
        if (Ended())
            break;
    }
}

BotStatistics Simulator::RunBot(int games, uint64_t seed, double maxSeconds, BotPace pace) {
    GameRandom::SeedShared(seed);
    GameRandom& random = GameRandom::Shared();
    m_HeldDownSpeed.reset();
    BotStatistics statistics;
    const long long maxFrames = static_cast<long long>(maxSeconds / kFrameSeconds);
    for (int game = 0; game < games; ++game) {
        StartGame(true);
        GamePlayManager& play = Play();
        const long long start = m_Frames;
        int largest = 0;
        double resting = 0;
        while (!Ended() && m_Frames - start < maxFrames) {
            if (!Shootable() || resting < pace.thinkSeconds) {
                resting = Shootable() ? resting + kFrameSeconds : 0;
                Step();
                continue;
            }
            resting = 0;
            const BoardNumbers board = ToBoard(play.BoardNumbers());
            const Next* next = play.GetNext();
            const int value = next ? next->Value() : 2;
            const bool slip = random.Range(0, 1000) < static_cast<int>(pace.slipChance * 1000);
            const int column =
                slip ? random.Range(0, 5) : AutoPlayer::ChooseColumn(board, value, play.m_MaxValue, &random);
            if (!Shoot(column, std::nullopt, maxFrames - (m_Frames - start)))
                Step();
            largest = std::max(largest, LargestBrick(ToBoard(play.BoardNumbers())));
        }
        const long long frames = m_Frames - start;
        statistics.AddGame(play.Score(), largest, static_cast<double>(frames) * kFrameSeconds, frames);
    }
    return statistics;
}

}  // namespace zentrapix::sim
