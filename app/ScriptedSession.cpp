/*
 * Reads a script, checks its steps up front and then plays them as one engine routine. Load passes
 * the file's text to Parse, so a mistake in the last step is reported before the first one runs.
 * Start launches Play, which reports back through the shared status. Within Play a step signals
 * trouble by filling a local error string, and the first one filled ends the run. Steps that
 * inject input then yield a frame so that the game can react before the script goes on.
 */
#include "app/ScriptedSession.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/LocalGlobalSetting.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/templates/TemplateBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/AutoPlay.h"
#include "gameplay/GamePlayManager.h"
#include "ui/BaseView.h"
#include "ui/ContextManager.h"
#include "ui/TipContext.h"
#include "ui/UIManager.h"
#include "ui/UIType.h"

namespace zentrapix {

namespace {

engine::Engine& Eng() {
    return engine::Engine::Instance();
}
double RealNow() {
    return Eng().GetTime().unscaledTime();
}

// Scripts give points as a person reads a screenshot of the reference layout: from the top left.
// The engine's input counts from the bottom left of its screen.
engine::Vec2 ToScreen(engine::Vec2 layoutPoint) {
    const engine::Vec2 screen = Eng().Ui().ScreenSize();
    constexpr float kWidth = LocalGlobalSetting::SCENE_WIDTH, kHeight = LocalGlobalSetting::SCENE_HEIGHT;
    // Flips y first and then scales each axis by its own ratio. On a 540 x 960 screen the layout
    // point [540, 480] becomes (270, 720).
    return {layoutPoint.x * screen.x / kWidth, (kHeight - layoutPoint.y) * screen.y / kHeight};
}

// %g drops trailing zeros, so 30.0 reads as 30 and 2.5 stays 2.5.
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

// The name of the view on top of the stack, tips aside; empty without one.
std::string TopViewName() {
    // Without a manager the answer is the same as for an empty stack, so a waitFor step just keeps
    // polling.
    if (!ContextManager::Exists())
        return {};
    const ContextPtr top = ContextManager::Instance().PeekOrNull<TipContext>();
    return top ? top->ViewType.Name : std::string();
}

// The button a tap step presses, or an error saying why there is none to press.
engine::Button* TapTarget(const ScriptStep& step, engine::Vec2& at, std::string& error) {
    // The checks go from the view to its field, the button, its state and finally what lies over
    // it, so the message names the first obstacle. The point in at is meant for use only when a
    // button is returned.
    const UIType* type = UIType::FindByName(step.target);
    engine::Node* view = type && UIManager::Exists() ? UIManager::Instance().FindSingleUI(*type) : nullptr;
    if (!view) {
        error = "the view " + step.target + " has not been shown yet";
        return nullptr;
    }
    const BaseView* base = view->GetComponent<BaseView>();
    engine::Node* node = base ? engine::TemplateBindings::BoundNode(*base, step.field) : nullptr;
    if (!node) {
        error = step.target + " has no field '" + step.field + "' bound to an object";
        return nullptr;
    }
    auto* button = node->GetComponent<engine::Button>();
    if (!button) {
        error = step.target + "." + step.field + " ('" + node->Path() + "') is not a button";
        return nullptr;
    }
    if (!node->ActiveInHierarchy()) {
        error = step.target + "." + step.field + " is hidden";
        return nullptr;
    }
    if (!button->IsInteractable()) {
        error = step.target + "." + step.field + " is not interactable";
        return nullptr;
    }
    at = engine::ScreenCentreOf(*node);
    const engine::EventSystem* events = engine::EventSystem::Current();
    // The tap is injected as a pointer event at the node's centre, not as a call on the button.
    // The node must therefore be the click handler found at that point, or something else would
    // get the click.
    engine::Node* handler = events ? events->HandlerUnderPoint<engine::IPointerClickHandler>(at) : nullptr;
    if (handler != node) {
        // Looked up only to name the covering object in the message.
        engine::Node* over = events ? events->ObjectUnderPoint(at) : nullptr;
        error = step.target + "." + step.field + " is covered" +
                (over ? " by '" + over->Path() + "'" : std::string(" or not drawn"));
        return nullptr;
    }
    return button;
}

// The bot plays whatever game runs until that game ends or `seconds` of real time have passed; a
// step in which no game ran at all has failed. A bot that plays the whole run (--autoplay) plays on.
engine::Routine PlayAutomatically(double seconds, std::string& error) {
    // Read before the bot is installed and switched on, so that its former state can be put back
    // after the loop. No existing bot counts as disabled.
    const AutoPlay* existing = AutoPlay::Existing(Eng());
    const bool playedBefore = existing && existing->Enabled();
    AutoPlay& bot = AutoPlay::Install(Eng());
    bot.SetEnabled(true);
    const double until = RealNow() + seconds;
    bool played = false;
    // The small margin absorbs rounding in the sum, so a frame that lands on the deadline counts
    // as having reached it.
    while (RealNow() < until - 1e-9) {
        const GamePlayManager* play = Eng().Scenes().ActiveScene().Name() == LocalGlobalSetting::SCENE_MAIN
                                          ? GamePlayManager::Instance()
                                          : nullptr;
        const bool running = play && play->State() != GameState::None && !AutoPlay::GameEnded(*play);
        // Stops only when a game that was seen running no longer runs. Until then the loop keeps
        // waiting, so the step may begin in a menu or during a scene load.
        if (played && !running)
            break;
        played = played || running;
        co_await engine::NextFrame{};
    }
    bot.SetEnabled(playedBefore);
    // Running out of time in mid-game is no error, since played is already true by then.
    if (!played)
        error = "no game ran in " + Seconds(seconds) + " s";
}

}  // namespace

ScriptedSession::ScriptedSession(std::vector<ScriptStep> steps) : m_Steps(std::move(steps)) {}

ScriptedSession::Loaded ScriptedSession::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {std::nullopt, kExitUnreadable, "cannot read the script " + path};
    std::ostringstream text;
    text << file.rdbuf();
    Loaded loaded = Parse(text.str());
    // Parse does not know the file's name, so the path is put in front of its message here; the
    // exit code passes through unchanged.
    if (!loaded.session)
        loaded.error = path + ": " + loaded.error;
    return loaded;
}

ScriptedSession::Loaded ScriptedSession::Parse(std::string_view text) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded())
        return {std::nullopt, kExitUnreadable, "the script is not valid JSON"};
    if (!json.is_array())
        return {std::nullopt, kExitUnreadable, "a script is a JSON array of steps, like [{\"wait\": 1}]"};
    std::vector<ScriptStep> steps;
    // The first bad step rejects the whole script. Messages count from 1, so json[0] is step 1. An
    // empty array is a valid script without steps.
    for (size_t i = 0; i < json.size(); ++i) {
        std::string why;
        auto step = ScriptStep::Parse(json[i], why);
        if (!step)
            return {std::nullopt, kExitStepFailed,
                    "step " + std::to_string(i + 1) + " " + json[i].dump() + ": " + why};
        steps.push_back(std::move(*step));
    }
    return {ScriptedSession(std::move(steps)), 0, {}};
}

bool ScriptedSession::TakesScreenshots() const {
    for (const ScriptStep& step : m_Steps)
        if (step.kind == ScriptStep::Kind::Screenshot)
            return true;
    return false;
}

// The routine gets its own copy of the steps and a share of the status, so it reads nothing from
// this session while it runs.
void ScriptedSession::Start(engine::Engine& engine, Screenshotter screenshot) {
    engine.StartRoutine(Play(m_Status, m_Steps, std::move(screenshot)));
}

engine::Routine ScriptedSession::Play(std::shared_ptr<Status> status, std::vector<ScriptStep> steps,
                                      Screenshotter screenshot) {
    // The game sets itself up in the first frame; the script starts after it.
    co_await engine::NextFrame{};
    for (size_t i = 0; i < steps.size(); ++i) {
        // This reference survives the waits below because steps is a by-value parameter and lives
        // in the routine's frame.
        const ScriptStep& step = steps[i];
        engine::Log::Info("Script step " + std::to_string(i + 1) + ": " + step.text);
        std::string error;
        switch (step.kind) {
            case ScriptStep::Kind::Wait:
                co_await engine::WaitRealSeconds{step.seconds};
                break;
            case ScriptStep::Kind::WaitFor: {
                const double until = RealNow() + step.seconds;
                // The view is tested before the deadline, so one already on top passes at once
                // even with a timeout of 0.
                while (TopViewName() != step.target) {
                    if (RealNow() >= until - 1e-9) {
                        const std::string top = TopViewName();
                        error = "timed out after " + Seconds(step.seconds) + " s; the view on top is " +
                                (top.empty() ? std::string("none") : top);
                        break;
                    }
                    co_await engine::NextFrame{};
                }
                break;
            }
            case ScriptStep::Kind::Tap: {
                engine::Vec2 at;
                // Leaves the switch with error filled; the check after the switch then ends the
                // run.
                if (!TapTarget(step, at, error))
                    break;
                // Press and release fall in separate frames so that the button is seen down before
                // it goes up. The second wait gives the click a frame to take effect before the
                // next step.
                Eng().Injector().Press(at);
                co_await engine::NextFrame{};
                Eng().Injector().Release(at);
                co_await engine::NextFrame{};
                break;
            }
            case ScriptStep::Kind::Press:
                Eng().Injector().Press(ToScreen(step.point));
                co_await engine::NextFrame{};
                break;
            case ScriptStep::Kind::Release:
                Eng().Injector().Release(ToScreen(step.point));
                co_await engine::NextFrame{};
                break;
            case ScriptStep::Kind::Key:
                // Seen by everyone's Update in the next frame, before this routine resumes.
                Eng().Injector().Tap(step.key);
                co_await engine::NextFrame{};
                break;
            case ScriptStep::Kind::Background:
                Eng().NotifyBackground(true);
                co_await engine::WaitRealSeconds{step.seconds};
                Eng().NotifyBackground(false);
                break;
            // A run without a screenshot callback fails this step. A callback that returns false
            // without a message gets a general one.
            case ScriptStep::Kind::Screenshot:
                // After this frame has been drawn.
                co_await engine::EndOfFrame{};
                if (!screenshot)
                    error = "no frames are drawn in this run";
                else if (!screenshot(step.target, error) && error.empty())
                    error = "the screenshot could not be written";
                break;
            case ScriptStep::Kind::Autoplay: {
                // Held in a named variable so that the co_await expression has no routine
                // temporary to destroy. The bot writes to error by reference, which works because
                // error lives in this frame until the wait is over.
                engine::Routine bot = PlayAutomatically(step.seconds, error);
                co_await std::move(bot);
                break;
            }
            case ScriptStep::Kind::Quit:
                // The status is complete before Quit is called, so it does not depend on this
                // routine running again. Steps after a quit are not played.
                status->quit = true;
                status->finished = true;
                Eng().App().Quit();
                co_return;
        }
        // The breaks above leave only the switch or a wait loop, so step errors meet here.
        // finished is set on failure too; on its own it does not mean success.
        if (!error.empty()) {
            status->failure = "step " + std::to_string(i + 1) + " " + step.text + ": " + error;
            status->finished = true;
            co_return;
        }
    }
    // Reached when the steps have run without an error or a quit, and right after the first frame
    // for an empty script.
    status->finished = true;
}

}  // namespace zentrapix
