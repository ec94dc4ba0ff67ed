// One frame of a busy scene (5,000 active nodes with a behaviour each, 1,000 running tweens and 500
// suspended routines) against a baseline that performs the same per-node work on flat arrays.
// Prints per-frame costs and, last, `ratio=<engine frame / baseline frame>`.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenFactories.h"

namespace {

constexpr int kNodes = 5000;
constexpr int kTweens = 1000;
constexpr int kRoutines = 500;
constexpr int kFramesPerSample = 200;
constexpr int kSamples = 9;

using Clock = std::chrono::steady_clock;

// Turns its node a little every frame: the typical per-node work of a game behaviour.
class Spinner : public engine::Component {
  public:
    float speed = 0;

  protected:
    void Update() override {
        engine::Node& node = GetNode();
        node.SetLocalRotation(node.LocalRotation() +
                              speed * engine::Engine::Instance().GetTime().deltaTime());
    }
};

class Waiter : public engine::Component {};

engine::Routine WaitLong() {
    for (;;)
        co_await engine::WaitSeconds{1e6};
}

// Reads every node's world transform once a frame, as the renderer does.
float g_Checksum = 0;
void ReadTransforms(const engine::Node& node) {
    g_Checksum += node.LocalToWorld().tx;
    for (size_t i = 0; i < node.ChildCount(); ++i)
        ReadTransforms(*node.Child(i));
}

double EngineFrameCost(engine::Engine& engine) {
    const auto start = Clock::now();
    for (int i = 0; i < kFramesPerSample; ++i)
        engine.Step();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kFramesPerSample;
}

// The same updates with no engine, on flat arrays: rotations, the world matrix of every node (as a
// renderer reads it), eased interpolations and timer checks.
struct Baseline {
    std::vector<int> parent = std::vector<int>(kNodes, -1);
    std::vector<engine::Affine2D> world = std::vector<engine::Affine2D>(kNodes);
    std::vector<float> rotation = std::vector<float>(kNodes, 0.f);
    std::vector<float> speed = std::vector<float>(kNodes, 0.f);
    std::vector<float> tweenElapsed = std::vector<float>(kTweens, 0.f);
    std::vector<float> tweenValue = std::vector<float>(kTweens, 0.f);
    std::vector<double> routineUntil = std::vector<double>(kRoutines, 1e6);
    double time = 0;
    int woken = 0;

    float checksum = 0;

    Baseline() {
        for (int i = 0; i < kNodes; ++i) {
            speed[i] = 10.f + i % 7;
            parent[i] = i < 50 ? -1 : i % 50;
        }
    }
    void Frame(float dt) {
        time += dt;
        for (int i = 0; i < kNodes; ++i)
            rotation[i] += speed[i] * dt;
        for (int i = 0; i < kNodes; ++i) {
            const engine::Affine2D local =
                engine::Affine2D::Trs({i < kTweens ? tweenValue[i] : 0.f, 0}, rotation[i], {1, 1});
            world[i] = parent[i] < 0 ? local : world[parent[i]] * local;
            checksum += world[i].tx;
        }
        for (int i = 0; i < kTweens; ++i) {
            float& e = tweenElapsed[i];
            e += dt;
            if (e > 10.f)
                e -= 10.f;
            const float t = e / 10.f;
            tweenValue[i] = 100.f * (1 - (1 - t) * (1 - t));
        }
        for (int i = 0; i < kRoutines; ++i)
            woken += time >= routineUntil[i];
    }
    double Cost() {
        const auto start = Clock::now();
        for (int i = 0; i < kFramesPerSample; ++i)
            Frame(1.f / 60.f);
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kFramesPerSample;
    }
};

// The fastest sample is the one least disturbed by whatever else the machine is doing.
double Fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

}  // namespace

int main() {
    const auto dataDir = std::filesystem::temp_directory_path() / "zentrapix-bench-engine";
    engine::EngineConfig config;
    config.dataDir = dataDir.string();
    config.fixedStep = true;
    config.writeLogFile = false;
    engine::Engine engine(config);

    engine::Scene& scene = engine.Scenes().ActiveScene();
    engine::Node& root = scene.CreateNode("Root");
    std::vector<engine::Node*> nodes;
    for (int i = 0; i < kNodes; ++i) {
        // A few levels deep, as UI trees are.
        engine::Node& parent = i < 50 ? root : *nodes[i % 50];
        engine::Node& node = parent.AddChild("n");
        node.AddComponent<Spinner>().speed = 10.f + i % 7;
        nodes.push_back(&node);
    }
    for (int i = 0; i < kTweens; ++i)
        engine::tween::AnchorPos(*nodes[i], {100, 100}, 10.f).SetLoops(-1, engine::LoopType::Restart);
    auto& waiter = root.AddComponent<Waiter>();
    for (int i = 0; i < kRoutines; ++i)
        waiter.StartRoutine(WaitLong());
    engine.SetRenderer([&root] { ReadTransforms(root); });
    Baseline baseline;

    engine.StepFrames(30);  // warm up: starts, allocations, caches
    baseline.Cost();
    std::vector<double> engineCosts, baselineCosts;
    for (int s = 0; s < kSamples; ++s) {
        engineCosts.push_back(EngineFrameCost(engine));
        baselineCosts.push_back(baseline.Cost());
    }
    const double engineCost = Fastest(engineCosts);
    const double baselineCost = Fastest(baselineCosts);
    std::printf("nodes=%d tweens=%zu routines=%zu\n", kNodes, engine.Tweens().PlayingCount(),
                engine.Routines().RunningCount());
    std::printf("engine_frame_us=%.2f baseline_frame_us=%.2f\n", engineCost, baselineCost);
    std::printf("checksums=%g %g\n", static_cast<double>(g_Checksum), static_cast<double>(baseline.checksum));
    std::printf("ratio=%.2f\n", engineCost / baselineCost);
    std::filesystem::remove_all(dataDir);
    return 0;
}
