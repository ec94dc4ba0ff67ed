/*
 * Tests particle systems at a steady 60 steps per second: when particles are born, move and die,
 * how a system plays and stops, how it is drawn, and how a JSON template fills in its settings.
 * Most tests start from a quiet system that emits nothing by itself, then switch on just the
 * burst, rate or force they examine, so counts and positions can be worked out by hand. Step moves
 * the simulation on; the drawing tests take a frame and look at its pixels. Settings are edited in
 * place through references and have to be made before the step or the Emit call that uses them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/ParticleTemplateReaders.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/ui/SortingLayer.h"
#include "support/EngineFixture.h"
#include "tests/engine/RenderFixture.h"

namespace {

using namespace engine;
using testing_support::FindInk;

// A still emitter: no steady rate, particles born at the centre with no speed and a long life.
ParticleSystem& QuietSystem(Node& node) {
    auto& system = node.AddComponent<ParticleSystem>();
    ParticleSystem::MainModule& main = system.Main();
    // Longer than the tests that keep it run for, so their counts do not drop because particles
    // die.
    main.startLifetime = 10;
    main.startSpeed = 0;
    main.duration = 5;
    // With no steady rate, particles come only from bursts or Emit, which makes exact counts
    // possible.
    system.Emission().rateOverTime = 0;
    system.Shape().type = ParticleShape::Type::Point;
    return system;
}

class ParticleTest : public testing_support::EngineTest {
  protected:
    // Puts each system on a root node of its own. The name matters to tests that look the node up
    // again.
    ParticleSystem& MakeSystem(const std::string& name = "Sparks") {
        return QuietSystem(ActiveScene().CreateNode(name));
    }
};

struct BurstCase {
    const char* name;
    // Reads as time, lowest count, highest count, cycles and the interval between cycles.
    ParticleSystem::Burst burst;
    int maxParticles;
    float seconds;
    int expected;
};

class ParticleBurstTest : public ParticleTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(ParticleBurstTest, EmitsItsCount) {
    ParticleSystem& system = MakeSystem();
    system.Emission().bursts = {GetParam().burst};
    system.Main().maxParticles = GetParam().maxParticles;
    // Turns seconds into whole steps: 0.25 s is 15 steps, 0.45 s is 27.
    Step(static_cast<int>(GetParam().seconds * 60));
    EXPECT_EQ(system.ParticleCount(), GetParam().expected);
}

// The burst at 0.5 s has not fired after 27 steps (0.45 s) but has after 33 (0.55 s). Three cycles
// 0.1 s apart fire at 0, 0.1 and 0.2 s, so 0.25 s gives 3 * 10 = 30. A burst of 100 under a cap of
// 40 leaves 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleBurstTest,
    ::testing::Values(BurstCase{"AtTheStart", {0, 25, 25, 1, 0.01f}, 1000, 1 / 60.f, 25},
                      BurstCase{"NotBeforeItsTime", {0.5f, 25, 25, 1, 0.01f}, 1000, 0.45f, 0},
                      BurstCase{"AtItsTime", {0.5f, 25, 25, 1, 0.01f}, 1000, 0.55f, 25},
                      BurstCase{"CyclesRepeat", {0, 10, 10, 3, 0.1f}, 1000, 0.25f, 30},
                      BurstCase{"CappedByMaxParticles", {0, 100, 100, 1, 0.01f}, 40, 0.1f, 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleTest, RandomCountStaysInItsRangeAndRepeatsWithTheSeed) {
    std::vector<int> counts;
    for (int run = 0; run < 2; ++run) {
        ParticleSystem& system = MakeSystem("Run" + std::to_string(run));
        // Eight cycles 0.01 s apart are over after 0.07 s, well within the ten steps, and each
        // draws its own count from 5 to 15. The total is therefore between 40 and 120.
        system.Emission().bursts = {{0, 5, 15, 8, 0.01f}};
        // Both runs get the same seed, so they must draw the same counts and the same places in
        // the circle.
        system.Main().randomSeed = 42;
        system.Shape().type = ParticleShape::Type::Circle;
        system.Shape().radius = 50;
        Step(10);
        counts.push_back(system.ParticleCount());
        EXPECT_GE(system.ParticleCount(), 8 * 5);
        EXPECT_LE(system.ParticleCount(), 8 * 15);
    }
    EXPECT_EQ(counts[0], counts[1]);
    // By now Run0 has been stepped twice as long as Run1. The positions still compare because the
    // start speed is zero and particles stay where they were born.
    const auto a = ActiveScene().Find("Run0")->GetComponent<ParticleSystem>()->Particles();
    const auto b = ActiveScene().Find("Run1")->GetComponent<ParticleSystem>()->Particles();
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        ASSERT_EQ(a[i].position, b[i].position) << "particle " << i;
}

TEST_F(ParticleTest, LifetimeEndsParticlesAndThenTheSystem) {
    ParticleSystem& system = MakeSystem();
    system.Main().startLifetime = 0.5f;
    system.Main().duration = 0.2f;
    system.Main().looping = false;
    system.Emission().bursts = {{0, 10, 10, 1, 0.01f}};
    // 29 steps are 0.483 s, just short of the 0.5 s lifetime; the two steps further down bring it
    // to 0.517 s. In between, the system counts as playing although it stopped emitting at 0.2 s,
    // because particles are still alive.
    Step(29);
    EXPECT_EQ(system.ParticleCount(), 10);
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_FALSE(system.IsEmitting()) << "past its duration";
    Step(2);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleTest, StopActionDisablesOrDestroysTheNodeOnceFinished) {
    ParticleSystem& disabled = MakeSystem("Disabled");
    ParticleSystem& destroyed = MakeSystem("Destroyed");
    for (ParticleSystem* system : {&disabled, &destroyed}) {
        system->Main().looping = false;
        system->Main().duration = 0.1f;
        system->Main().startLifetime = 0.1f;
        system->Emission().bursts = {{0, 1, 1, 1, 0.01f}};
    }
    disabled.Main().stopAction = ParticleSystem::StopAction::Disable;
    destroyed.Main().stopAction = ParticleSystem::StopAction::Destroy;
    // Taken before the steps, since the reference to the destroyed system can't be used after
    // them.
    Handle<Node> gone = &destroyed.GetNode();
    // 20 steps are 0.33 s, more than the 0.1 s of emission plus the 0.1 s lifetime, so both
    // systems have finished.
    Step(20);
    EXPECT_FALSE(disabled.GetNode().ActiveSelf());
    EXPECT_FALSE(gone);
}

TEST_F(ParticleTest, GravityPullsDown) {
    ParticleSystem& system = MakeSystem();
    system.Main().gravity = 1000;
    system.Emit(3);
    Step(30);
    // Stops here if the count is wrong, as the loop below would pass without checking anything on
    // an empty list.
    ASSERT_EQ(system.ParticleCount(), 3);
    for (const Particle& p : system.Particles()) {
        // 30 steps are 0.5 s, and 1000 * 0.5 = 500 downwards.
        EXPECT_NEAR(p.velocity.y, -500, 1);
        // Half g t squared, within the step-by-step integration's error of g t dt.
        EXPECT_NEAR(p.position.y, -125, 1000 * 0.5f / 60);
        EXPECT_FLOAT_EQ(p.position.x, 0);
    }
}

TEST_F(ParticleTest, GravityPullsTowardTheScreenBottomWhateverTheNodeRotation) {
    ParticleSystem& system = MakeSystem();
    system.GetNode().SetLocalRotation(90);
    system.Main().gravity = 1000;
    system.Emit(1);
    Step(30);
    // Velocities are kept in the node's own axes, so this one is turned into world axes before it
    // is compared with straight down.
    const Vec2 world = system.GetNode().LocalToWorld().ApplyVector(system.Particles()[0].velocity);
    EXPECT_NEAR(world.x, 0, 1);
    EXPECT_NEAR(world.y, -500, 1);
}

TEST_F(ParticleTest, EmissionRateOverASecond) {
    ParticleSystem& system = MakeSystem();
    system.Emission().rateOverTime = 30;
    Step(60);
    EXPECT_NEAR(system.ParticleCount(), 30, 1);
    // Emitted part-way through frames, they are spread over their ages rather than bunched.
    float youngest = 10, oldest = 0;
    for (const Particle& p : system.Particles()) {
        youngest = std::min(youngest, p.age);
        oldest = std::max(oldest, p.age);
    }
    // Births are 1/30 s apart, so the newest particle is at most that old and the oldest is within
    // that of the full second.
    EXPECT_LT(youngest, 1 / 30.f + 1e-4f);
    EXPECT_GT(oldest, 1 - 1 / 30.f - 1e-4f);
}

TEST_F(ParticleTest, LoopingRefiresBurstsEachCycle) {
    ParticleSystem& system = MakeSystem();
    system.Main().duration = 0.5f;
    system.Emission().bursts = {{0.1f, 4, 4, 1, 0.01f}};
    Step(61);  // cycles start at 0, 0.5 and 1.0 s; the third burst is at 1.1 s
    EXPECT_EQ(system.ParticleCount(), 8);
    // Makes 67 steps, 1.117 s, past the third burst. The earlier particles live for 10 s and are
    // still counted, giving 3 * 4 = 12.
    Step(6);
    EXPECT_EQ(system.ParticleCount(), 12);
}

TEST_F(ParticleTest, UnscaledTimeRunsWhileTheGameIsPaused) {
    ParticleSystem& scaled = MakeSystem("Scaled");
    ParticleSystem& unscaled = MakeSystem("Unscaled");
    for (ParticleSystem* system : {&scaled, &unscaled})
        system->Emission().rateOverTime = 60;
    unscaled.Main().useUnscaledTime = true;
    // Stops scaled time for the whole engine; the steps below still advance unscaled time, 30
    // steps at 60 per second giving about 30 particles.
    Eng().GetTime().setTimeScale(0);
    Step(30);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_NEAR(unscaled.ParticleCount(), 30, 1);
}

TEST_F(ParticleTest, StopLetsParticlesLiveClearEndsThemAndPlayReachesChildren) {
    ParticleSystem& parent = MakeSystem("Effect");
    ParticleSystem& child = QuietSystem(parent.GetNode().AddChild("Glow"));
    for (ParticleSystem* system : {&parent, &child})
        system->Emission().rateOverTime = 60;
    Step(10);
    parent.Stop();
    // An explicit Stop ends playing at once, even with particles alive, unlike a system that has
    // merely run past its duration. IsAlive tells the two states apart.
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    const int left = parent.ParticleCount();
    Step(10);
    EXPECT_EQ(parent.ParticleCount(), left) << "no new particles, the old ones live on";
    EXPECT_TRUE(parent.IsAlive());
    // The child's count drops to zero as well, so the clear reaches the whole effect.
    parent.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent.ParticleCount() + child.ParticleCount(), 0);
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    Step(10);
    EXPECT_GT(child.ParticleCount(), 0);
}

TEST_F(ParticleTest, DisablingClearsAndEnablingPlaysAgain) {
    ParticleSystem& system = MakeSystem();
    system.Emission().rateOverTime = 60;
    Step(10);
    // Clears at once, with no step needed.
    system.GetNode().SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0);
    system.GetNode().SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
    // With this off, enabling the system again no longer starts it.
    system.Main().playOnAwake = false;
    system.SetEnabled(false);
    system.SetEnabled(true);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleTest, LifetimeCurvesShadeColourAndSize) {
    ParticleSystem& system = MakeSystem();
    system.Main().startLifetime = 1;
    system.Main().startSize = 10;
    system.Main().startColor = Color{1, 0.5f, 0, 1};
    system.ColorOverLifetime() = {true, {Color::White(), Color::White().WithAlpha(0)}};
    // The three values are spread evenly over the lifetime: 1 at birth, 3 halfway, 0 at the end.
    system.SizeOverLifetime() = {true, {1, 3, 0}};
    system.Emit(1);
    // 15 steps are a quarter of the 1 s life. Alpha has fallen from 1 to 0.75, and green keeps the
    // start colour's 0.5 since the curve is white. The size factor is halfway from 1 to 3, so 10 *
    // 2 = 20.
    Step(15);
    const Particle& p = system.Particles()[0];
    EXPECT_NEAR(system.CurrentColor(p).a, 0.75f, 1e-3f);
    EXPECT_NEAR(system.CurrentColor(p).g, 0.5f, 1e-3f);
    EXPECT_NEAR(system.CurrentSize(p), 20, 1e-2f);
    Step(30);
    // At three quarters of the life the factor is halfway from 3 down to 0, so 10 * 1.5 = 15.
    EXPECT_NEAR(system.CurrentSize(system.Particles()[0]), 15, 1e-2f);
}

// --- drawing ---------------------------------------------------------------------------------------

class ParticleRenderTest : public testing_support::RenderTest {
  protected:
    // A still system with one big particle at `center` on `canvas`.
    ParticleSystem& Dot(Node& canvas, Vec2 center, Color color, float size = 60) {
        Node& node = canvas.AddChild("Dot");
        // Anchored to the canvas's bottom left corner, so that center is directly a position in
        // frame pixels.
        node.SetAnchors({0, 0}, {0, 0});
        node.SetAnchoredPosition(center);
        ParticleSystem& system = QuietSystem(node);
        system.Main().startSize = size;
        system.Main().startColor = color;
        // Emits at once, so the particle is there to be drawn without a step.
        system.Emit(1);
        node.AddComponent<ParticleSystemRenderer>();
        return system;
    }
};

TEST_F(ParticleRenderTest, ParticlesAppearWhereTheyAreAsRoundDots) {
    Node& canvas = OverlayCanvas("Canvas");
    Dot(canvas, {300, 500}, {1, 0, 0, 1});
    const PixelBuffer frame = Frame();
    EXPECT_TRUE(testing_support::Near(frame.At(300, 500), {255, 0, 0, 255}));
    const auto ink = FindInk(frame, {0, 0, 1080, 1920}, {0, 0, 0, 255});
    EXPECT_NEAR(ink.bounds.Center().x, 300, 1.5f);
    EXPECT_NEAR(ink.bounds.Center().y, 500, 1.5f);
    EXPECT_NEAR(ink.bounds.width, 60, 3);
    // A dot, not a square: the corners of its quad stay dark, about pi/4 of it is painted.
    EXPECT_EQ(frame.At(300 + 28, 500 + 28), (Rgba{0, 0, 0, 255}));
    // The area of a circle with radius 30 is about 2827 pixels; the margin of 150 allows for its
    // rough edge.
    EXPECT_NEAR(ink.count, 3.14159f * 30 * 30, 150);
}

TEST_F(ParticleRenderTest, TexturedParticlesDrawTheirSprite) {
    WritePng("FX/Square", 8, 8, [](int, int) { return 0xFF00FF00u; });
    Node& canvas = OverlayCanvas("Canvas");
    // White leaves the sprite's own green unchanged when the two are combined.
    ParticleSystem& system = Dot(canvas, {540, 960}, Color::White(), 40);
    system.GetNode().GetComponent<ParticleSystemRenderer>()->SetSprite(
        Eng().GetResources().Load<Sprite>("FX/Square"));
    const PixelBuffer frame = Frame();
    // This point is about 25 px from the centre, outside a round dot of radius 20 but inside the
    // 40 px square.
    EXPECT_TRUE(testing_support::Near(frame.At(540 + 18, 960 + 18), {0, 255, 0, 255}))
        << "square to its corners";
    EXPECT_NEAR(FindInk(frame, {0, 0, 1080, 1920}, {0, 0, 0, 255}).bounds.width, 40, 1);
}

TEST_F(ParticleRenderTest, WorldSpaceParticlesStayWhereTheyWereEmitted) {
    Node& canvas = OverlayCanvas("Canvas");
    ParticleSystem& world = Dot(canvas, {300, 500}, {1, 0, 0, 1});
    world.Main().simulationSpace = ParticleSystem::SimulationSpace::World;
    // Dot has already emitted a particle under the default space, so it is cleared and a new one
    // is born in world space.
    world.Clear();
    world.Emit(1);
    ParticleSystem& local = Dot(canvas, {700, 500}, {0, 0, 1, 1});
    // Both nodes move up by 700 px after emitting. The world particle must stay at y = 500, and
    // the local one must travel with its node.
    world.GetNode().SetAnchoredPosition({300, 1200});
    local.GetNode().SetAnchoredPosition({700, 1200});
    const PixelBuffer frame = Frame();
    EXPECT_TRUE(testing_support::Near(frame.At(300, 500), {255, 0, 0, 255}));
    EXPECT_TRUE(testing_support::Near(frame.At(700, 1200), {0, 0, 255, 255}));
    // The local particle has left nothing at its old place.
    EXPECT_EQ(frame.At(700, 500), (Rgba{0, 0, 0, 255}));
}

struct SortCase {
    const char* name;
    int particleLayer;
    int particleOrder;
    bool particleOnTop;
};

// Adds the sorting cases to the drawing fixture, so a case can use Dot and the canvas helpers.
class ParticleSortTest : public ParticleRenderTest, public ::testing::WithParamInterface<SortCase> {};

// The particles live on a canvas of order 0; a box on a canvas of order 1 covers them unless the
// renderer's own sorting puts them above it.
TEST_P(ParticleSortTest, RendererSortsAmongCanvases) {
    ParticleSystem& system = Dot(OverlayCanvas("Low", 0), {540, 960}, {1, 0, 0, 1});
    auto* renderer = system.GetNode().GetComponent<ParticleSystemRenderer>();
    renderer->SetSortingLayerId(GetParam().particleLayer);
    renderer->SetSortingOrder(GetParam().particleOrder);
    Box(OverlayCanvas("High", 1), "Cover", {540, 960}, {200, 200}, {0, 1, 0, 1});
    const Rgba expected = GetParam().particleOnTop ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
    EXPECT_TRUE(testing_support::Near(Frame().At(540, 960), expected));
}

// The last case has the lowest order of the three and still ends on top, because the layer is
// compared before the order.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleSortTest,
    ::testing::Values(SortCase{"CanvasOrderBelowTheCover", SortingLayer::Default, 0, false},
                      SortCase{"OwnOrderAboveTheCover", SortingLayer::Default, 5, true},
                      SortCase{"OwnLayerAboveTheCover", SortingLayer::ForwardUI, -10, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- templates -------------------------------------------------------------------------------------

TEST_F(ParticleRenderTest, TemplateSetsTheSystemAndItsRenderer) {
    auto registry = std::make_shared<ComponentRegistry>();
    RegisterParticleTemplateReaders(*registry);
    // The loader has to be registered before anything is instantiated from a template path.
    RegisterTemplateLoader(Eng().GetResources(), registry);
    const auto file = resources.Path() / "FX" / "Confetti.json";
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when the template is loaded. Two fields are bad on purpose, the negative maxParticles and a
    // sprite that doesn't exist: each is logged, and the other fields still apply.
    std::ofstream(file) << R"({"components": [
        {"type": "ParticleSystem", "duration": 2, "looping": false, "startLifetimeRange": [0.5, 1.5],
         "startSpeed": 100, "startColorRange": ["#FF0000", "#0000FF"], "gravity": 900, "maxParticles": -3,
         "simulationSpace": "World", "stopAction": "Destroy", "randomSeed": 9, "rateOverTime": 0,
         "bursts": [{"time": 0, "count": 20}, {"time": 0.5, "countRange": [2, 4], "cycles": 3, "interval": 0.1}],
         "shape": {"type": "Circle", "radius": 40, "emitFromEdge": true},
         "colorOverLifetime": ["#FFFFFFFF", "#FFFFFF00"], "sizeOverLifetime": [1, 0]},
        {"type": "ParticleSystemRenderer", "sortingLayer": "ForwardUI", "sortingOrder": 4, "sprite": "FX/Nope"}]})";
    Node* node = Template::InstantiateFrom("FX/Confetti", OverlayCanvas("Canvas"));
    ASSERT_TRUE(node);
    auto* system = node->GetComponent<ParticleSystem>();
    auto* renderer = node->GetComponent<ParticleSystemRenderer>();
    ASSERT_TRUE(system && renderer);
    const ParticleSystem::MainModule& main = system->Main();
    EXPECT_FLOAT_EQ(main.duration, 2);
    EXPECT_FALSE(main.looping);
    EXPECT_EQ(main.startLifetime, (MinMaxFloat{0.5f, 1.5f}));
    // A single number in the template sets both ends of the range.
    EXPECT_EQ(main.startSpeed, MinMaxFloat(100));
    // The second colour of the range becomes its upper end, here blue.
    EXPECT_EQ(main.startColor.max, (Color{0, 0, 1, 1}));
    EXPECT_EQ(main.maxParticles, 1000) << "a negative cap is refused";
    EXPECT_EQ(main.simulationSpace, ParticleSystem::SimulationSpace::World);
    EXPECT_EQ(main.stopAction, ParticleSystem::StopAction::Destroy);
    EXPECT_EQ(main.randomSeed, 9u);
    ASSERT_EQ(system->Emission().bursts.size(), 2u);
    EXPECT_EQ(system->Emission().bursts[1].maxCount, 4);
    EXPECT_EQ(system->Emission().bursts[1].cycles, 3);
    EXPECT_EQ(system->Shape().type, ParticleShape::Type::Circle);
    EXPECT_TRUE(system->Shape().emitFromEdge);
    EXPECT_TRUE(system->ColorOverLifetime().enabled);
    EXPECT_EQ(renderer->SortingLayerName(), "ForwardUI");
    EXPECT_EQ(renderer->SortingOrder(), 4);
    // The message names the component as well as the field, which tells the author of a template
    // where to look.
    EXPECT_TRUE(LoggedContaining("field 'ParticleSystem.maxParticles': must be at least 0"));
    EXPECT_TRUE(LoggedContaining("field 'ParticleSystemRenderer.sprite': no sprite 'FX/Nope'"));
    // One step fires the burst of 20 at time 0; the second burst waits until 0.5 s.
    Step(1);
    EXPECT_EQ(system->ParticleCount(), 20);
    // Particles are born on the rim at radius 40 and move outwards for one step at speed 100,
    // about 1.67 px. Gravity adds at most 900 / 3600 = 0.25 px, within the margin of 0.5.
    // Positions are in world space, so the node's own position is subtracted first.
    for (const Particle& p : system->Particles())
        EXPECT_NEAR((p.position - node->Position().xy()).Length(), 40 + 100 / 60.f, 0.5f) << "on the rim";
}

}  // namespace
