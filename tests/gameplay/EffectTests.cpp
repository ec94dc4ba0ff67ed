/*
 * Checks the merge burst, the fireworks and the pulsing hint text by stepping whole frames and
 * reading the node tree, particles and scale afterwards. Two fixtures put one component each under
 * the shared canvas. Timings are counted in frames, usually with one or two to spare, because
 * summed frame times can fall just short of the nominal second. Burst copies are destroyed by the
 * manager itself, so their lifetime is watched through handles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EffectFixture.h"
#include "engine/core/Handle.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/EffectManager.h"
#include "gameplay/TextTweener.h"
#include "ui/ColorUtil.h"

namespace {

using effect_test::EffectTest;
using engine::Color;
using zentrapix::EffectManager;
using zentrapix::SkinType;
using zentrapix::TextTweener;

// The value call throws on text that does not parse, so a mistyped expectation fails the test
// instead of passing as white.
Color Html(const char* html) {
    return zentrapix::ColorUtil::ParseHtmlColor(html).value();
}

class EffectManagerTest : public EffectTest {
  protected:
    EffectManagerTest() {
        engine::Node& node = canvas->AddChild("EffectManager");
        // The node stays inactive until the root and the fireworks are wired, so the component
        // becomes active with both references in place.
        node.SetActive(false);
        effects = &node.AddComponent<EffectManager>();
        effects->m_EffectRoot = node.AddChild("EffectRoot");
        effects->m_FireEffect = Prefab("Prefabs/EffectFireworks", node);
        // Hidden from the start, so that a later active state can be put down to
        // PlayFireworksDisplay.
        effects->m_FireEffect->SetActive(false);
        node.SetActive(true);
    }
    engine::Node& Root() { return *effects->m_EffectRoot; }

    EffectManager* effects = nullptr;
};

TEST_F(EffectManagerTest, BurstColoursFollowTheSkinAndTheValue) {
    struct Case {
        SkinType skin;
        int value;
        const char* color;
    };
    // DAY and NIGHT share a colour for 2. The Wooden rows have eight digits, the last two being
    // alpha, here fully opaque.
    const Case cases[] = {
        {SkinType::DAY, 2, "#56a034"},
        {SkinType::NIGHT, 2, "#56a034"},
        {SkinType::NEON, 64, "#d03798"},
        {SkinType::NOTEBOOK, 8192, "#4b4b4b"},
        {SkinType::CoolSummer, 4, "#3b67c0"},
        {SkinType::OuterSpace, 1024, "#b0d7f4"},
        {SkinType::Wooden, 16, "#85E6FFFF"},
        {SkinType::Wooden, 8192, "#ff7131ff"},
        // No table for the skin, no entry for the value: white.
        {SkinType::unkown, 2, "#FFFFFF"},
        {SkinType::DAY, 3, "#FFFFFF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(effects->BurstColor(c.skin, c.value), Html(c.color))
            << zentrapix::SkinTypeName(c.skin) << " " << c.value;

    effects->skinEffectColor[SkinType::DAY][2] = "56a034";  // not an HTML colour
    // The entry exists this time, so white comes from the failed parse and not from a missing key.
    EXPECT_EQ(effects->BurstColor(SkinType::DAY, 2), Color::White());
}

TEST_F(EffectManagerTest, AMergeTo8192InTheNotebookSkinBurstsInItsGrey) {
    // PlayEffect takes only a position and a value; the skin comes from the data manager, so it is
    // set first.
    Data().m_UseSkinType = SkinType::NOTEBOOK;
    engine::Node* copy = effects->PlayEffect({182, -273}, 8192);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), &Root());
    EXPECT_EQ(copy->LocalPosition().xy(), engine::Vec2(182, -273));
    // Particles have to be emitted before their colours can be read.
    Step(2);
    // The first child's system and the ones layered under it wear the colour.
    const auto coloured = copy->Child(0)->GetComponentsInChildren<engine::ParticleSystem>();
    // The search includes the child itself, so two means its own system and at least one nested
    // below it.
    ASSERT_GE(coloured.size(), 2u);
    for (const engine::ParticleSystem* system : coloured) {
        // Without this an empty system would pass the colour loop unchecked.
        ASSERT_GT(system->ParticleCount(), 0);
        for (const engine::Particle& particle : system->Particles())
            EXPECT_EQ(particle.startColor, Html("#4b4b4b"));
    }
}

TEST_F(EffectManagerTest, ValuesOutsideTheTableAndBrokenTemplatesShowNothing) {
    // 1 and 16384 are the neighbours just below and above the accepted powers of two, 2 to 8192.
    EXPECT_EQ(effects->PlayEffect({0, 0}, 1), nullptr);
    EXPECT_EQ(effects->PlayEffect({0, 0}, 16384), nullptr);
    effects->m_Effect = "Prefabs/Money";  // its first child has no particle system
    EXPECT_EQ(effects->PlayEffect({0, 0}, 8), nullptr);
    effects->m_Effect = "Prefabs/NoSuchBurst";
    EXPECT_EQ(effects->PlayEffect({0, 0}, 8), nullptr);
    // Asked again on purpose: a template that failed once must give null the second time as well.
    EXPECT_EQ(effects->PlayEffect({0, 0}, 8), nullptr);
    // A frame passes before the count, so removals put off to the end of a frame are done too.
    Step();
    EXPECT_EQ(Root().ChildCount(), 0u);
}

TEST_F(EffectManagerTest, ABurstCopyGoesTwoSecondsAfterItStartsAndOverlappingMergesEachGetOne) {
    // A handle turns false once its node is destroyed, where a plain pointer would dangle.
    engine::Handle<engine::Node> first = effects->PlayEffect({0, -91}, 4);
    Step(FramesFor(1.0));
    engine::Handle<engine::Node> second = effects->PlayEffect({182, -91}, 8);
    EXPECT_EQ(Root().ChildCount(), 2u);
    // The first copy is now 121 frames old and past its two seconds, the second only 61.
    Step(FramesFor(1.0) + 1);
    EXPECT_FALSE(first) << "two seconds after the first merge";
    EXPECT_TRUE(second);
    Step(FramesFor(1.0));
    EXPECT_FALSE(second);
}

TEST_F(EffectManagerTest, FireworksShowForTwoSecondsAndAReplayStartsThemAfresh) {
    engine::Node& fire = *effects->m_FireEffect;
    effects->PlayFireworksDisplay();
    EXPECT_TRUE(fire.ActiveSelf());
    Step(FramesFor(0.5));
    // The path depends on the prefab's layout: the second child of the first child is the rocket.
    auto* rocket = fire.Child(0)->Child(1)->GetComponent<engine::ParticleSystem>();
    EXPECT_GT(rocket->ParticleCount(), 0) << "the first rocket bursts at once";

    Step(FramesFor(1.0));
    // The replay comes at 1.5 seconds. The first showing would end at 2.0, so still being visible
    // at 2.5 proves that the timer restarted; one second and a frame later the replay's own time
    // is over.
    effects->PlayFireworksDisplay();
    Step(FramesFor(1.0));
    EXPECT_TRUE(fire.ActiveSelf()) << "the replay's own two seconds";
    Step(FramesFor(1.0) + 1);
    EXPECT_FALSE(fire.ActiveSelf());
}

class TextTweenerTest : public EffectTest {
  protected:
    // The pulse runs between 0.9 and 1.1 in steps of 0.02. Init leaves the node hidden, so each
    // test begins with Show.
    TextTweenerTest() : tweener(canvas->AddChild("Hint").AddComponent<TextTweener>()) {
        tweener.SetPulse(0.9f, 1.1f, 0.02f);
        tweener.Init();
    }
    float Scale() const { return tweener.GetNode().LocalScale().x; }

    TextTweener& tweener;
};

TEST_F(TextTweenerTest, AnEndlessPulseSwingsBetweenItsBoundsOneStepPerFrame) {
    tweener.Show(TextTweener::kEndless, 0);
    EXPECT_TRUE(tweener.GetNode().ActiveSelf());
    Step();  // the first step writes the starting scale, 1
    float low = 1, high = 1, last = Scale();
    // 300 frames cover many swings, since one way from 0.9 to 1.1 takes about ten steps.
    for (int frame = 0; frame < FramesFor(5); ++frame) {
        Step();
        // Holds at the turning points too: the scale may change direction but may not pause or
        // take a shortened step.
        EXPECT_NEAR(std::fabs(Scale() - last), 0.02f, 1e-4f) << "frame " << frame;
        last = Scale();
        low = std::min(low, last);
        high = std::max(high, last);
    }
    // One step of 0.02 plus a little rounding is allowed, as a swing may turn one step short of
    // its bound or beyond it.
    EXPECT_NEAR(low, 0.9f, 0.021f);
    EXPECT_NEAR(high, 1.1f, 0.021f);
    EXPECT_TRUE(tweener.PlayState());
}

TEST_F(TextTweenerTest, ATimedPulseStopsAfterItsTimeAndLeavesTheObjectVisibleAtItsLastScale) {
    tweener.Show(2, 0);
    Step(FramesFor(2) + 2);  // two seconds of frames add up to a hair under 2 in floats
    EXPECT_FALSE(tweener.PlayState());
    const float frozen = Scale();
    // Half a second more would show any step taken after the end.
    Step(30);
    EXPECT_EQ(Scale(), frozen);
    EXPECT_TRUE(tweener.GetNode().ActiveSelf());
}

TEST_F(TextTweenerTest, ADelayedPulseWaitsBeforeItsFirstStep) {
    tweener.Show(TextTweener::kEndless, 0.5f);
    // 29 of the 30 frames of delay: the pulse has not begun and its value is still the initial 1.
    // Four more frames take it past the delay.
    Step(FramesFor(0.5) - 1);
    EXPECT_FALSE(tweener.PlayState());
    EXPECT_EQ(tweener.Value(), 1.0f);
    Step(4);
    EXPECT_TRUE(tweener.PlayState());
    EXPECT_NE(Scale(), 1.0f);
}

TEST_F(TextTweenerTest, StopHoldsTheScaleAndInitHides) {
    tweener.Show(TextTweener::kEndless, 0);
    Step(7);
    // Stop ends the motion but keeps the node active; hiding it takes the Init further down.
    tweener.Stop();
    const float held = Scale();
    Step(10);
    EXPECT_EQ(Scale(), held);
    EXPECT_TRUE(tweener.GetNode().ActiveSelf());
    tweener.Init();
    EXPECT_FALSE(tweener.GetNode().ActiveSelf());
    EXPECT_FALSE(tweener.IsPlaying());
}

}  // namespace
