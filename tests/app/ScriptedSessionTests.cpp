/*
 * Tests scripted play on three levels: reading steps from JSON, playing them on an engine inside
 * the test, and running the whole program on script files. ScriptStep::Parse gives a step or the
 * reason for refusing it, and ScriptedSession::Parse gathers the steps and adds an exit code for a
 * bad script. Play() starts such a session and steps the engine until it has finished. The program
 * tests see only what a run leaves behind: its exit code, its output and the files in its data
 * directory, which also carry the player's progress into the next run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ShellFixture.h"
#include "app/ScriptStep.h"
#include "app/ScriptedSession.h"
#include "engine/input/Key.h"
#include "engine/ui/Button.h"
#include "support/GameProgramRun.h"
#include "support/Occurrences.h"

namespace {

using testing::HasSubstr;
using namespace zentrapix;

// --- reading steps ------------------------------------------------------------------------------------

TEST(ScriptSteps, ReadsEveryKindOfStep) {
    std::string error;
    // All calls share one error text, so after a refused step it holds the reason for the
    // assertion to print.
    const auto parse = [&](const char* text) {
        return ScriptStep::Parse(nlohmann::json::parse(text), error);
    };

    auto waitFor = parse(R"({"waitFor": "GameOverView", "timeout": 120})");
    ASSERT_TRUE(waitFor) << error;
    EXPECT_EQ(waitFor->target, "GameOverView");
    EXPECT_DOUBLE_EQ(waitFor->seconds, 120);
    // Without a timeout of its own, a waitFor step takes the default.
    EXPECT_DOUBLE_EQ(parse(R"({"waitFor": "HomeView"})")->seconds, ScriptStep::kDefaultWaitForTimeout);

    auto tap = parse(R"({"tap": "ExitAffirmView.btnOk"})");
    ASSERT_TRUE(tap) << error;
    EXPECT_EQ(tap->kind, ScriptStep::Kind::Tap);
    EXPECT_EQ(tap->target, "ExitAffirmView");
    EXPECT_EQ(tap->field, "btnOk");

    auto press = parse(R"({"press": [540, 100.5]})");
    ASSERT_TRUE(press) << error;
    EXPECT_FLOAT_EQ(press->point.y, 100.5f);
    EXPECT_EQ(parse(R"({"key": "Escape"})")->key, engine::Key::Escape);
    EXPECT_EQ(parse(R"({"background": 6})")->kind, ScriptStep::Kind::Background);
    // The target holds whatever the kind of step needs: a view name for waitFor and tap, a file
    // name here.
    EXPECT_EQ(parse(R"({"screenshot": "a.png"})")->target, "a.png");
    EXPECT_EQ(parse(R"({"quit": true})")->kind, ScriptStep::Kind::Quit);
    // Zero is the smallest wait allowed. The next test has -1 refused.
    EXPECT_DOUBLE_EQ(parse(R"({"wait": 0})")->seconds, 0);
    auto autoplay = parse(R"({"autoplay": 45})");
    ASSERT_TRUE(autoplay) << error;
    EXPECT_EQ(autoplay->kind, ScriptStep::Kind::Autoplay);
    EXPECT_DOUBLE_EQ(autoplay->seconds, 45);
}

TEST(ScriptSteps, RefusesStepsThatMakeNoSenseAndSaysWhy) {
    struct Case {
        const char* step;
        // Only a part of the message, so the words around it can change without breaking the test.
        const char* because;
    };
    // Each case is wrong in one way, such as an unknown name, a wrong type, a value out of range
    // or one member too many, so the reason given can be tied to it.
    const Case cases[] = {
        {R"({"jump": 3})", "unknown step"},
        {R"([1, 2])", "JSON object"},
        {R"({"wait": -1})", "0 or more"},
        {R"({"wait": "soon"})", "number of seconds"},
        {R"({"wait": 1, "key": "Escape"})", "does one thing"},
        {R"({"wait": 1, "timeout": 3})", "unknown member 'timeout'"},
        {R"({"waitFor": "NoSuchView"})", "no view is called 'NoSuchView'"},
        {R"({"waitFor": 7})", "view name"},
        {R"({"waitFor": "HomeView", "timeout": "long"})", "timeout wants"},
        {R"({"tap": "ExitAffirmView"})", "View.field"},
        {R"({"tap": ".btnOk"})", "View.field"},
        {R"({"tap": "Nowhere.btnOk"})", "no view is called 'Nowhere'"},
        {R"({"press": [1]})", "[x, y]"},
        {R"({"release": ["a", 2]})", "[x, y]"},
        {R"({"key": "Hyper"})", "unknown key 'Hyper'"},
        {R"({"screenshot": ""})", "file name"},
        {R"({"quit": false})", "quit wants true"},
        {R"({"autoplay": -5})", "autoplay wants a number of seconds, 0 or more"},
    };
    for (const Case& c : cases) {
        // New for each case, so that a reason left over from the case before cannot pass for this
        // one.
        std::string error;
        EXPECT_FALSE(ScriptStep::Parse(nlohmann::json::parse(c.step), error)) << c.step;
        EXPECT_THAT(error, HasSubstr(c.because)) << c.step;
    }
}

TEST(ScriptFiles, AScriptIsAnArrayOfStepsAndItsFaultsHaveTheirExitCodes) {
    const auto good = ScriptedSession::Parse(R"([{"wait": 1}, {"quit": true}])");
    ASSERT_TRUE(good.session) << good.error;
    EXPECT_EQ(good.session->Steps().size(), 2u);
    EXPECT_FALSE(good.session->TakesScreenshots());

    const auto notJson = ScriptedSession::Parse(R"([{"wait": 1},)");
    EXPECT_FALSE(notJson.session);
    EXPECT_EQ(notJson.exitCode, ScriptedSession::kExitUnreadable);
    // Valid JSON but an object and not an array, which counts as unreadable just like the broken
    // text above.
    EXPECT_EQ(ScriptedSession::Parse(R"({"wait": 1})").exitCode, ScriptedSession::kExitUnreadable);
    EXPECT_EQ(ScriptedSession::Load("/nonexistent/script.json").exitCode, ScriptedSession::kExitUnreadable);

    // The array itself can be read here, so the fault belongs to a step and gets the other exit
    // code, although nothing has been played.
    const auto badStep = ScriptedSession::Parse(R"([{"wait": 1}, {"tap": "HomeView"}])");
    EXPECT_FALSE(badStep.session);
    EXPECT_EQ(badStep.exitCode, ScriptedSession::kExitStepFailed);
    // Steps are counted from 1, so the second element is "step 2", and it is quoted as JSON
    // without spaces.
    EXPECT_THAT(badStep.error, HasSubstr(R"(step 2 {"tap":"HomeView"})"));
}

// --- playing them on the game -------------------------------------------------------------------------

class ScriptOnTheGame : public testing_support::ShellTest {
  protected:
    // Returns the session after its run, so the caller can ask whether and why it failed. Each
    // call plays a new session on the same game, which keeps the state the one before left it in.
    ScriptedSession Play(const char* script) {
        auto loaded = ScriptedSession::Parse(script);
        EXPECT_TRUE(loaded.session) << loaded.error;
        ScriptedSession session = std::move(*loaded.session);
        session.Start(Eng(), nullptr);
        // Sixty seconds is the limit for a whole script, so its waits must fit into that together.
        Eng().StepUntil([&] { return session.Finished(); }, 60);
        return session;
    }
};

TEST_F(ScriptOnTheGame, PointsCountFromTheTopLeftOfTheLayout) {
    const ScriptedSession session = Play(R"([{"press": [100, 200]}])");
    ASSERT_FALSE(session.Failed()) << session.Failure();
    EXPECT_FLOAT_EQ(Eng().GetInput().PointerPosition().x, 100);
    // The engine counts y from the bottom of the 1920 high layout, so 200 from the top becomes
    // 1720.
    EXPECT_FLOAT_EQ(Eng().GetInput().PointerPosition().y, 1920 - 200);
    // A press without a release step leaves the pointer down.
    EXPECT_TRUE(Eng().GetInput().PointerHeld());
}

TEST_F(ScriptOnTheGame, BackgroundStepsGoThroughThePauseHandler) {
    // Without this the launch would end on the guide, and the wait for HomeView would time out.
    Data().SetHasFinishTutorial(true);
    const ScriptedSession session = Play(R"([{"waitFor": "HomeView"}, {"background": 6}])");
    ASSERT_FALSE(session.Failed()) << session.Failure();
    // Init comes from the launch. The pause and the resume both come from the one background step.
    EXPECT_THAT(Sdk().calls, testing::ElementsAre("Init", "OnPause", "OnResume"));
    EXPECT_EQ(Ads().shows.size(), 1u) << "six seconds away earn the resume interstitial";
}

TEST_F(ScriptOnTheGame, AFailedStepEndsTheSessionNamingTheStepAndTheReason) {
    struct Case {
        const char* script;
        const char* failure;
    };
    // nlohmann::json keeps the members of an object sorted by name, so the quoted step has
    // "timeout" before "waitFor" although the script has them the other way round.
    const Case cases[] = {
        {R"([{"waitFor": "HomeView", "timeout": 0.5}])",
         R"(step 1 {"timeout":0.5,"waitFor":"HomeView"}: timed out after 0.5 s; the view on top is none)"},
        {R"([{"wait": 0.1}, {"tap": "HomeView.startBtn"}])",
         "step 2 {\"tap\":\"HomeView.startBtn\"}: the view HomeView has not been shown yet"},
        {R"([{"waitFor": "LaunchGuideView"}, {"tap": "LaunchGuideView.nothing"}])",
         "LaunchGuideView has no field 'nothing'"},
        {R"([{"waitFor": "LaunchGuideView"}, {"screenshot": "x.png"}])", "no frames are drawn in this run"},
    };
    for (const Case& c : cases) {
        // A new run for each case, because a view already shown in the case before would change
        // the reason for the failure.
        RestartRun();
        const ScriptedSession session = Play(c.script);
        EXPECT_TRUE(session.Failed()) << c.script;
        EXPECT_THAT(session.Failure(), HasSubstr(c.failure));
    }
}

TEST_F(ScriptOnTheGame, TappingAButtonThatCannotBePressedIsAFailedStep) {
    Data().SetHasFinishTutorial(true);
    ASSERT_TRUE(RunLaunch() && StepUntilTop("HomeView"));
    engine::Node* home = UIManager::Instance().FindSingleUI(UIType::HomeView());
    // Takes the first button found under the home view. The first check below holds only if that
    // is the start button.
    auto* start = home->GetComponentInChildren<engine::Button>();
    ASSERT_NE(start, nullptr);

    start->SetInteractable(false);
    EXPECT_THAT(Play(R"([{"tap": "HomeView.startBtn"}])").Failure(), HasSubstr("is not interactable"));
    // Enabled again, so that the next tap is refused for being covered and not for this.
    start->SetInteractable(true);
    // Under the exit dialog the start button is covered by the dialog's mask.
    EXPECT_THAT(Play(R"([{"key": "Escape"}, {"tap": "HomeView.startBtn"}])").Failure(),
                HasSubstr("is covered"));
    // Nothing has closed the exit dialog, yet the reason expected now is the hidden view and not
    // the cover.
    home->SetActive(false);
    EXPECT_THAT(Play(R"([{"tap": "HomeView.startBtn"}])").Failure(), HasSubstr("is hidden"));
}

// --- through the real program -------------------------------------------------------------------------

using testing_support::ProgramRun;
using testing_support::RunGame;
using testing_support::RunScript;

// Returns the whole settings file as text. A file that is not there gives an empty text, which
// then fails the searches made in it.
std::string SavedSettings(const testing_support::TempDir& data) {
    std::ifstream file(data.File("prefsData.txt"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ScriptedGame, AFirstRunPlaysIntoAGameAndTheNextOneQuitsFromHome) {
    testing_support::TempDir data;
    const ProgramRun first = RunScript("first_run_into_game.json", data.Str());
    EXPECT_EQ(first.exitCode, 0) << first.output;
    // The quit step saved the player data: the next run is a later run.
    const std::string saved = SavedSettings(data);
    // The player data is stored as JSON inside a quoted string, so its quotation marks stand in
    // the file with a backslash before them. The raw string looks for exactly that.
    EXPECT_THAT(saved, HasSubstr(R"(\"hasFinishTutorial\":true)"));
    EXPECT_THAT(saved, HasSubstr(R"(\"startAppCnt\":1)"));

    // Uses the same data directory, so this run finds the tutorial finished and comes up on the
    // home screen.
    const ProgramRun second = RunScript("exit_from_home.json", data.Str());
    EXPECT_EQ(second.exitCode, 0) << second.output;
    std::ifstream analytics(data.File("analytics/talkingdata.jsonl"));
    // The extra parentheses around the first iterator keep the compiler from reading this line as
    // a function declaration.
    const std::string recorded((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
    // The two literals join into one without a gap, so the event and its parameters must stand
    // next to each other in the same record.
    EXPECT_THAT(recorded, HasSubstr(R"("event":"Button_Click","label":"Button_Click",)"
                                    R"("params":{"Page":"ExitAffirmView","source":"BtnOk"})"));
    EXPECT_THAT(second.output, testing::Not(HasSubstr("timed out"))) << "OK quits at once";
}

TEST(ScriptedGame, TheBotPlaysTheGameDuringAnAutoplayStep) {
    testing_support::TempDir data;
    const ProgramRun run = RunScript("autoplay_game.json", data.Str());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Every shot takes play from a shooting state to the flight of its brick.
    size_t shots = 0;
    // Counts the log entries by searching on from one character after the last hit, until find()
    // returns npos.
    for (size_t at = run.output.find("target:Tween"); at != std::string::npos;
         at = run.output.find("target:Tween", at + 1))
        ++shots;
    EXPECT_GE(shots, 10u) << run.output;
}

TEST(ScriptedGame, TheBotOfAWholeRunPlaysGameAfterGameClosingNoticesAndAdsAsAPlayerWould) {
    testing_support::TempDir data;
    // Fifty minutes of play from a first start: guide, tutorial, then games with their 2048 notices
    // and the interstitials after them.
    const ProgramRun run = RunGame("--autoplay --seed 4 --seconds 3000 --data-dir " + data.Str());
    // Prints at most the last 4000 characters: an output of 10000 is shown from 6000 on, a shorter
    // one in full. The size is compared first because the unsigned subtraction would wrap around
    // for a short output.
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    std::ifstream analytics(data.File("analytics/talkingdata.jsonl"));
    const std::string events((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
    const auto count = [&events](const std::string& text) {
        return testing_support::Occurrences(events, text);
    };
    // These are lower limits, so a change in play that brings more games or notices does not break
    // the test.
    EXPECT_GE(count(R"("event":"GameFinish")"), 2);
    EXPECT_GE(count(R"("params":{"Page":"CompetedNoticeView"})"), 2) << "shown and closed again";
    EXPECT_GE(count(R"("event":"AD_ShowINT_NORMAL")"), 1);
}

TEST(ScriptedGame, AFailingStepExitsWithThreeAndABrokenScriptWithTwo) {
    testing_support::TempDir data;
    const ProgramRun failing = RunScript("tap_before_shown.json", data.Str());
    EXPECT_EQ(failing.exitCode, 3) << failing.output;
    // The quoted step has no timeout of its own, so the 30 s are the default.
    EXPECT_THAT(failing.output, HasSubstr("step 1 {\"waitFor\":\"HomeView\"}: timed out after 30 s"));

    const ProgramRun unknown = RunScript("unknown_step.json", data.Str());
    // The code is the same as for a step that fails in play, but this fault is found while the
    // script is read, so the first step does not run either.
    EXPECT_EQ(unknown.exitCode, 3) << unknown.output;
    EXPECT_THAT(unknown.output, HasSubstr("step 2 {\"jump\":3}: unknown step"));
    EXPECT_THAT(unknown.output, testing::Not(HasSubstr("Scene 'GameLauncher' loaded"))) << "nothing started";

    const ProgramRun broken = RunScript("not_json.json", data.Str());
    // Text that is not JSON has no step to blame, which is why it ends with 2 and not 3.
    EXPECT_EQ(broken.exitCode, 2) << broken.output;
    EXPECT_THAT(broken.output, HasSubstr("not valid JSON"));
    EXPECT_THAT(broken.output, testing::Not(HasSubstr("Scene 'GameLauncher' loaded")));
}

}  // namespace
