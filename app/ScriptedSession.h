#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptStep.h"
#include "engine/routine/Routine.h"

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace zentrapix {

// A scripted session (zentrapix --script FILE): a JSON array of steps (see ScriptStep) played on
// the running game by an app-lifetime routine, one step after another. Tests, demos and bug reports
// drive the real game with it.
class ScriptedSession {
  public:
    // The exit codes of the program for a script that cannot be read, and for one whose step failed.
    static constexpr int kExitUnreadable = 2;
    static constexpr int kExitStepFailed = 3;

    using Screenshotter = std::function<bool(const std::string& file, std::string& error)>;

    struct Loaded;
    // The script in a file. Not readable, not JSON, or not an array: exit code 2; a step that makes
    // no sense: exit code 3, naming the step. Either way nothing has started.
    static Loaded Load(const std::string& path);
    static Loaded Parse(std::string_view text);

    // Plays the steps from the next frame on. `screenshot` writes the last drawn frame.
    void Start(engine::Engine& engine, Screenshotter screenshot);

    bool Finished() const { return m_Status->finished; }
    bool Failed() const { return !m_Status->failure.empty(); }
    // "step 3 {"tap":"HomeView.startBtn"}: the button is not interactable"
    const std::string& Failure() const { return m_Status->failure; }
    // A quit step ran.
    bool Quit() const { return m_Status->quit; }
    bool TakesScreenshots() const;
    const std::vector<ScriptStep>& Steps() const { return m_Steps; }

  private:
    struct Status {
        bool finished = false;
        bool quit = false;
        std::string failure;
    };

    explicit ScriptedSession(std::vector<ScriptStep> steps);
    // Everything by value: the routine may outlive the session object.
    static engine::Routine Play(std::shared_ptr<Status> status, std::vector<ScriptStep> steps,
                                Screenshotter screenshot);

    std::vector<ScriptStep> m_Steps;
    std::shared_ptr<Status> m_Status = std::make_shared<Status>();
};

struct ScriptedSession::Loaded {
    std::optional<ScriptedSession> session;
    int exitCode = 0;
    std::string error;
};

}  // namespace zentrapix
