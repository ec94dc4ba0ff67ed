/*
 * Checks which clips the game's sound manager plays, and that templates fill in the sound and
 * shake components. The tests run against the fixture's engine with its resource root set to the
 * baked clips, call the manager's play methods and then read the engine's play history. The
 * manager's clip fields are either set by hand or filled by instantiating the launch scene. The
 * sound switch is static state, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameSetup.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/templates/TemplateReader.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"
#include "ui/AudioManager.h"
#include "ui/ButtonAudio.h"
#include "ui/ShakeManager.h"
#include "ui/SoundSettings.h"

namespace {

using zentrapix::AudioManager;
using zentrapix::SoundSettings;

const std::string kBakedAssets = std::string(ZENTRAPIX_BINARY_DIR) + "/assets-baked";

class GameSoundTest : public testing_support::EngineTest {
  protected:
    GameSoundTest() {
        Eng().GetResources().SetRoot(kBakedAssets);
        SoundSettings::Reset();
    }
    // Drops the switch a test has installed, which may refer to one of its local variables and
    // must not be called in a later test.
    ~GameSoundTest() override { SoundSettings::Reset(); }

    // A failed load is recorded but does not stop the test, so the result can be null.
    std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
        auto clip = Eng().GetResources().Load<engine::AudioClip>("audio/" + name);
        EXPECT_TRUE(clip) << name;
        return clip;
    }
    // The clips played since the last call, oldest first.
    std::vector<std::string> TakePlays() {
        // Copied before the history is cleared, so that each check sees just the plays since the
        // last one.
        std::vector<std::string> plays(Eng().Audio().RecentPlays().begin(),
                                       Eng().Audio().RecentPlays().end());
        Eng().Audio().ClearPlayHistory();
        return plays;
    }
};

TEST_F(GameSoundTest, MergeSoundFollowsTheComboAndStopsAtTheLastClip) {
    AudioManager& sounds = *AudioManager::Instance();
    for (int i = 0; i < 4; ++i)
        sounds.m_Combine.push_back(Clip("game_combine_" + std::to_string(i)));

    // With four clips the count is held within 0 to 3: 4 and 10 both play the last clip, and -1
    // plays the first.
    const std::pair<int, const char*> cases[] = {
        {0, "game_combine_0"}, {2, "game_combine_2"},  {3, "game_combine_3"},
        {4, "game_combine_3"}, {10, "game_combine_3"}, {-1, "game_combine_0"},
    };
    for (const auto& [count, expected] : cases) {
        sounds.PlayCombineAudio(count);
        EXPECT_EQ(TakePlays(), std::vector<std::string>{expected}) << "count " << count;
    }
    // Without an argument the first clip plays.
    sounds.PlayCombineAudio();
    EXPECT_EQ(TakePlays(), std::vector<std::string>{"game_combine_0"});
}

TEST_F(GameSoundTest, SoundsPlayOnlyWithTheirClipAndTheGameSoundSwitchOn) {
    AudioManager& sounds = *AudioManager::Instance();
    sounds.PlayCombineAudio(2);
    sounds.PlayHitAudio();
    sounds.PlayMoneyAudio();
    EXPECT_TRUE(TakePlays().empty()) << "made empty, it plays nothing";
    EXPECT_TRUE(logged.empty());

    // The null sits at index 1, within range, so the call with 1 below reaches the missing clip
    // itself and is not clamped to another.
    sounds.m_Combine = {Clip("game_combine_0"), nullptr};
    sounds.m_Hit = Clip("game_hit");
    sounds.m_Money = Clip("game_money");
    sounds.PlayHitAudio();
    sounds.PlayMoneyAudio();
    sounds.PlayHitAudio();       // over the first hit, not instead of it
    sounds.PlayCombineAudio(1);  // a clip missing from the template is skipped
    EXPECT_EQ(TakePlays(), (std::vector<std::string>{"game_hit", "game_money", "game_hit"}));
    // The voices prove the overlap; the history would list the second hit even if it had cut off
    // the first.
    EXPECT_EQ(Eng().Audio().Voices().size(), 3u);

    bool on = false;
    // The switch is a function asked at each play, so changing the variable takes effect without
    // installing it again.
    SoundSettings::SetGameAudioSwitch([&on] { return on; });
    sounds.PlayHitAudio();
    sounds.PlayCombineAudio(0);
    EXPECT_TRUE(TakePlays().empty());
    on = true;
    sounds.PlayCombineAudio(0);
    EXPECT_EQ(TakePlays(), std::vector<std::string>{"game_combine_0"});
}

// The launch scene carries the game-sound manager with its clips; the launch's first access finds it.
TEST_F(GameSoundTest, LaunchSceneGivesTheManagerItsClips) {
    // The loader has to be registered before Load, and the scene instantiated before Instance() is
    // first called; otherwise the manager would be an empty one, as in the tests above.
    engine::RegisterTemplateLoader(Eng().GetResources(), zentrapix::MakeComponentRegistry(Eng()));
    auto scene = engine::Template::Load("Scenes/GameLauncher");
    ASSERT_TRUE(scene);
    scene->InstantiateScene(ActiveScene());

    AudioManager* sounds = AudioManager::Instance();
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->GetNode().Name(), "AudioManager");
    ASSERT_EQ(sounds->m_Combine.size(), 8u);
    for (size_t i = 0; i < sounds->m_Combine.size(); ++i) {
        ASSERT_TRUE(sounds->m_Combine[i]);
        EXPECT_EQ(sounds->m_Combine[i]->Name(), "game_combine_" + std::to_string(i));
    }
    ASSERT_TRUE(sounds->m_Hit && sounds->m_Money);
    EXPECT_EQ(sounds->m_Hit->Name(), "game_hit");
    EXPECT_EQ(sounds->m_Money->Name(), "game_money");
    // The message is evaluated only on failure, when there is an entry for front() to return.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(GameSoundTest, TemplatesSetTheShakeAndButtonSoundFields) {
    const char* text = R"({
      "name": "Board",
      "components": [{"type": "ShakeManager", "m_ShakeTime": 0.3, "m_ShakeValue": [12, 20]}],
      "children": [
        {"name": "BtnOk", "components": [{"type": "Button"}, {"type": "ButtonAudio", "audioId": "common_Fail"}]},
        {"name": "BtnBad", "components": [{"type": "Button"}, {"type": "ButtonAudio", "audioId": "LOUD"}]}
      ]
    })";
    auto parsed = engine::TemplateReader::Read("Inline/Board", text, zentrapix::MakeComponentRegistry(Eng()));
    ASSERT_TRUE(parsed);
    engine::Node& board = parsed->Instantiate(ActiveScene());

    auto* shake = board.GetComponent<zentrapix::ShakeManager>();
    ASSERT_NE(shake, nullptr);
    EXPECT_FLOAT_EQ(shake->m_ShakeTime, 0.3f);
    // The template gives two numbers for a three-part vector, and the last part stays 0.
    EXPECT_EQ(shake->m_ShakeValue, (engine::Vec3{12, 20, 0}));
    using zentrapix::velmor::eAudioId;
    // Names in the template are matched to values of the enum, so a button's sound can be chosen
    // by its text name.
    EXPECT_EQ(board.Find("BtnOk")->GetComponent<zentrapix::ButtonAudio>()->audioId, eAudioId::common_Fail);
    EXPECT_EQ(board.Find("BtnBad")->GetComponent<zentrapix::ButtonAudio>()->audioId,
              eAudioId::common_audio_btn)
        << "an unknown name keeps the default";
    EXPECT_TRUE(LoggedContaining("audioId")) << "and is reported";
}

}  // namespace
