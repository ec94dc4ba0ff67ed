#include "app/GameProgram.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "app/BuildSettings.h"
#include "app/GameSetup.h"
#include "app/ScriptedSession.h"
#include "engine/app/FrameWorkStats.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlatformWindow.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/AutoPlay.h"
#include "gameplay/GameRandom.h"

namespace zentrapix {

namespace {
using Clock = std::chrono::steady_clock;

// Where the baked resources live: next to the binary in the build tree.
std::string ResourceFolder() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "assets-baked";
    std::string exe(path, static_cast<size_t>(n));
    return exe.substr(0, exe.find_last_of('/')) + "/assets-baked";
}
}  // namespace

int RunGame(const CommandLine& options) {
    // A script is read in full before anything starts, so a broken one costs nothing.
    std::optional<ScriptedSession> session;
    if (!options.script.empty()) {
        ScriptedSession::Loaded loaded = ScriptedSession::Load(options.script);
        if (!loaded.session) {
            std::fprintf(stderr, "zentrapix: %s\n", loaded.error.c_str());
            return loaded.exitCode;
        }
        session = std::move(loaded.session);
    }

    if (!options.headless && !engine::PlatformWindow::DisplayAvailable()) {
        std::fprintf(stderr,
                     "zentrapix: no display found; play headless instead: "
                     "zentrapix --headless --autoplay --fixed-dt --seconds 60 --screenshot shot.png\n");
        return 1;
    }

    engine::EngineConfig config;
    config.dataDir = options.dataDir;
    config.resourceDir = ResourceFolder();
    // Headless runs always use the fixed step, so that they are repeatable.
    config.fixedStep = options.fixedDt || options.headless;
    config.headless = options.headless;
    engine::Engine engine(config);
    // The command line outranks the environment, which outranks the settings files.
    if (!options.ads.empty())
        setenv("ZENTRAPIX_ADS_MODE", options.ads.c_str(), 1);
    BuildSettings::Install(
        BuildSettings::Load(config.resourceDir + "/Settings/build.json", options.settingsFile));
    engine::Application::InstallSignalHandlers();

    if (!options.devicePreset.empty() && !engine.GetDevice().SelectPreset(options.devicePreset)) {
        std::fprintf(stderr, "zentrapix: unknown device preset '%s' (see zentrapix --help)\n",
                     options.devicePreset.c_str());
        return 2;
    }

    std::unique_ptr<engine::PlatformWindow> window;
    if (!options.headless) {
        window = std::make_unique<engine::PlatformWindow>(engine, options.windowWidth, options.windowHeight,
                                                          "Zentrapix");
        if (!window->IsOpen())
            return 1;
        engine.SetEventPump([w = window.get()] { w->PumpEvents(); });
    }
    // A window draws every frame; a headless run draws only the frames it writes as screenshots.
    const bool writesScreenshots = !options.screenshot.empty() || (session && session->TakesScreenshots());
    std::unique_ptr<engine::Renderer> renderer;
    if (window)
        renderer = engine::Renderer::CreateForWindow(window->Handle());
    else if (writesScreenshots)
        renderer = engine::Renderer::CreateHeadless();
    if ((window || writesScreenshots) && !renderer)
        return 1;
    if (window) {
        // A window shows the frame at its own size; a run that writes screenshots keeps the whole
        // 1080 x 1920 frame for them.
        renderer->SetDrawAtWindowSize(!writesScreenshots);
        engine.SetRenderer([&engine, r = renderer.get()] { r->RenderFrame(engine.Ui()); });
    }
    const auto saveFrame = [&engine, r = renderer.get(), headless = !window](const std::string& file,
                                                                             std::string& error) {
        if (headless)
            r->RenderFrame(engine.Ui());
        return r->SaveScreenshot(file, error);
    };

    SetUpGame(engine, options.scene);
    // A seeded run plays the same games again; the bot plays in every game of the run.
    if (options.seed)
        GameRandom::SeedShared(*options.seed);
    if (options.autoplay)
        AutoPlay::Install(engine).m_PlaysOn = true;
    if (!options.scene.empty() && !engine.Scenes().Exists(options.scene)) {
        std::fprintf(stderr, "zentrapix: unknown scene '%s'\n", options.scene.c_str());
        return 2;
    }
    if (session) {
        ScriptedSession::Screenshotter screenshot;
        if (renderer)
            screenshot = saveFrame;
        session->Start(engine, std::move(screenshot));
    }

    // Headless with --fixed-dt runs as fast as the machine allows; everything else keeps real time.
    const bool paced = !(options.headless && options.fixedDt);
    engine::Time& time = engine.GetTime();
    auto last = Clock::now();
    long frame = 0;
    int exitCode = 0;
    engine::FrameWorkStats frameWork;
    while (!engine.App().QuitRequested()) {
        if (options.frames && frame >= *options.frames)
            break;
        if (options.seconds && time.time() >= *options.seconds - 1e-9)
            break;
        const auto now = Clock::now();
        engine.Step(std::chrono::duration<double>(now - last).count());
        last = now;
        ++frame;
        if (session && session->Failed()) {
            std::fprintf(stderr, "zentrapix: script %s: %s\n", options.script.c_str(),
                         session->Failure().c_str());
            exitCode = ScriptedSession::kExitStepFailed;
            break;
        }
        // A headless session ends with its steps, as a window close would end it.
        if (session && session->Finished() && options.headless)
            engine.App().Quit();
        if (paced) {
            frameWork.Add(std::chrono::duration<double>(Clock::now() - now).count());
            const auto frameLength = std::chrono::duration<double>(1.0 / std::max(1, time.targetFrameRate()));
            std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frameLength));
        }
    }
    if (frameWork.Count())
        engine::Log::Info("Frame work: " + frameWork.Summary(time.targetFrameRate()));
    if (!options.screenshot.empty()) {
        std::string error;
        if (saveFrame(options.screenshot, error)) {
            engine::Log::Info("Screenshot written to " + options.screenshot);
        } else {
            std::fprintf(stderr, "zentrapix: cannot write the screenshot %s: %s\n",
                         options.screenshot.c_str(), error.c_str());
            if (exitCode == 0)
                exitCode = 1;
        }
    }
    engine.SetRenderer(nullptr);
    engine.NotifyQuit();
    return exitCode;
}

}  // namespace zentrapix
