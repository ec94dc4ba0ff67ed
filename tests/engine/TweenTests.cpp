/*
 * Checks tweens and sequences frame by frame: which values they write, on which frame each
 * callback runs, and what a handle may still do after its tween has ended. Tests build tweens on
 * local variables or nodes, advance the engine with Step, and compare the value with one worked
 * out by hand. Callbacks append to a shared event list, which Take returns and empties, so each
 * comparison covers only what happened since the previous one. Frame numbers keep counting through
 * a test, so tests that loop over cases allow for the frames already spent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/TweenFactories.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::TimeKind;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;
namespace tween = engine::tween;

using Events = std::vector<std::string>;

// Frames are 1/60 s. A tween made before a frame advances in it, so one of n/60 s ends on frame n.
class TweenTest : public testing_support::EngineTest {
  protected:
    // Getter and setter hold a reference to value, so the variable must outlive every update of
    // the tween.
    Tween FloatTo(float& value, float to, float seconds) {
        return tween::To([&value] { return value; }, [&value](float v) { value = v; }, to, seconds);
    }
    uint64_t Frame() { return Eng().GetTime().frameCount(); }
    // A callback that notes "name@frame".
    std::function<void()> Note(std::string name) {
        // The name is copied and the frame is read when the callback runs, not when it is made, so
        // the note tells when the tween called it.
        return [this, name] { events.push_back(name + "@" + std::to_string(Frame())); };
    }
    // The exchange leaves an empty list behind, so an event taken once can't satisfy or spoil a
    // later check.
    Events Take() { return std::exchange(events, {}); }
    engine::TweenManager& Tweens() { return Eng().Tweens(); }

    Events events;
};

TEST_F(TweenTest, CapturesItsStartAfterTheDelayAndLandsExactlyOnTheEnd) {
    float value = 2;
    // The delay of 0.25 s is 15 frames and the duration 30, so the tween starts on frame 15 and
    // completes on frame 45.
    Tween t = FloatTo(value, 5.3f, 0.5f).SetDelay(0.25f).OnStart(Note("start")).OnComplete(Note("complete"));
    Step(10);
    value = 3;  // changed during the delay: the tween starts from here
    Step(4);
    EXPECT_EQ(value, 3) << "nothing written during the delay";
    EXPECT_TRUE(events.empty());
    Step(1);
    EXPECT_EQ(Take(), (Events{"start@15"}));
    // Frame 30 is halfway through the 0.5 s: OutQuad gives 1 - 0.5 * 0.5 = 0.75, so the value is 3
    // + 2.3 * 0.75 = 4.725. The elapsed time leaves the delay out.
    Step(15);
    EXPECT_NEAR(value, 3 + 2.3f * 0.75f, 1e-5) << "OutQuad by default: halfway in time is 75% of the way";
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-6);
    EXPECT_NEAR(t.ElapsedPercentage(), 0.5f, 1e-6);
    Step(14);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(t.IsPlaying());
    Step(1);
    EXPECT_EQ(value, 5.3f) << "the last update writes the end value exactly";
    EXPECT_EQ(Take(), (Events{"complete@45"}));
    EXPECT_FALSE(t.IsActive()) << "auto-killed";
    EXPECT_TRUE(t.IsComplete());
    // Further frames make sure that completion is reported once and not again.
    Step(5);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, DurationsEndOnTheFrameTheyNameDespiteRounding) {
    struct Case {
        float seconds;
        float timeScale;
        // This is seconds * 60 / timeScale, for example 0.5 * 60 / 0.3 = 100.
        int frames;
    };
    // 241 frames of 1/60 f sum to a hair less than 4.0166667f; at a scale of 0.3 a frame of game time
    // is a hair less than 0.005 s. Either way the tween still ends on the frame the numbers name.
    const Case cases[] = {
        {0.1f, 1, 6}, {0.3f, 1, 18}, {4.0166667f, 1, 241}, {0.5f, 0.3f, 100}, {1.1f, 1, 66}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.seconds << " s at scale " << c.timeScale);
        Eng().GetTime().setTimeScale(c.timeScale);
        float value = 0;
        FloatTo(value, 1, c.seconds).OnComplete(Note("done"));
        // Stopping one frame short checks the other side: whatever tolerance absorbs the rounding
        // must stay well below a frame, or the tween would end here already.
        Step(c.frames - 1);
        EXPECT_LT(value, 1);
        Step(1);
        EXPECT_EQ(value, 1);
        EXPECT_EQ(Take().size(), 1u);
    }
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstUpdate) {
    float value = 1;
    // Even without any duration, the loop's step callback comes before the completion callback.
    Tween t = FloatTo(value, 4, 0).OnStepComplete(Note("step")).OnComplete(Note("complete"));
    EXPECT_EQ(value, 1) << "nothing happens before the manager's update";
    Step();
    EXPECT_EQ(value, 4);
    EXPECT_EQ(Take(), (Events{"step@1", "complete@1"}));
    EXPECT_FALSE(t.IsActive());
}

struct LoopCase {
    LoopType type;
    int loops;
    // The expected value 15 frames into each loop, with one entry per loop. On the way back a yoyo
    // has a quarter less than its end, 0.75, while an incremental third loop starts from 2 and
    // gives 2.25.
    std::vector<float> quarterIntoEachLoop;
    // An even number of yoyo loops ends back at the start, and incremental loops add the change
    // once for each loop.
    float end;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    const LoopCase cases[] = {
        {LoopType::Restart, 3, {0.25f, 0.25f, 0.25f}, 1},
        {LoopType::Yoyo, 3, {0.25f, 0.75f, 0.25f}, 1},
        {LoopType::Yoyo, 2, {0.25f, 0.75f}, 0},
        {LoopType::Incremental, 3, {0.25f, 1.25f, 2.25f}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << ", loops " << c.loops);
        float value = 0;
        // Frames keep counting from one case to the next, so events are noted relative to this.
        const uint64_t start = Frame();
        FloatTo(value, 1, 1)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { events.push_back("step@" + std::to_string(Frame() - start)); })
            .OnComplete([&] { events.push_back("complete@" + std::to_string(Frame() - start)); });
        Events expected;
        for (size_t loop = 0; loop < c.quarterIntoEachLoop.size(); ++loop) {
            Step(15);
            EXPECT_NEAR(value, c.quarterIntoEachLoop[loop], 1e-5) << "loop " << loop;
            Step(45);
            expected.push_back("step@" + std::to_string(60 * (loop + 1)));
        }
        expected.push_back("complete@" + std::to_string(60 * c.loops));
        EXPECT_EQ(value, c.end);
        EXPECT_EQ(Take(), expected);
    }
}

TEST_F(TweenTest, YoyoPlaysTheEaseBackwardsOnTheWayBack) {
    float value = 0;
    // At frame 45 the curve gives 1 - 0.25 * 0.25 = 0.9375. Frame 75 is a quarter into the way
    // back, which is again position 0.75 on the same curve. Easing the return trip as a new tween
    // from 1 to 0 would give 0.5625 instead.
    FloatTo(value, 1, 1).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    Step(45);
    const float forwardAt45 = value;
    Step(30);  // 15 frames into the way back = the same point of the curve
    EXPECT_FLOAT_EQ(value, forwardAt45);
    EXPECT_NEAR(value, 0.9375f, 1e-5);
}

TEST_F(TweenTest, LoopingForeverKeepsGoingUntilKilled) {
    float value = 0;
    Tween t = FloatTo(value, 1, 0.5f).SetLoops(-1).OnStepComplete(Note("step")).OnComplete(Note("complete"));
    t.OnKill(Note("kill"));
    Step(150);
    EXPECT_EQ(Take(), (Events{"step@30", "step@60", "step@90", "step@120", "step@150"}));
    EXPECT_TRUE(t.IsPlaying());
    // Passing true asks for the duration with all loops, which is infinite here; without it the
    // length is that of one loop.
    EXPECT_TRUE(std::isinf(t.Duration(true)));
    EXPECT_EQ(t.Duration(), 0.5f);
    // Kill runs the OnKill callback at once, without waiting for a frame, and reports no
    // completion.
    t.Kill();
    EXPECT_EQ(Take(), (Events{"kill@150"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompletionJumpsToTheEndFirst) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "Kill(true)" : "Kill()");
        float value = 0;
        Tween t =
            FloatTo(value, 10, 1).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
        Step(30);
        const float halfway = value;
        EXPECT_NEAR(halfway, 5, 1e-4);
        t.Kill(complete);
        EXPECT_EQ(value, complete ? 10 : halfway);
        // With completion, the end value and OnComplete come before OnKill. The frame is read here
        // because the second pass starts at frame 90.
        EXPECT_EQ(Take(), complete ? (Events{"complete@" + std::to_string(Frame()),
                                             "kill@" + std::to_string(Frame())})
                                   : (Events{"kill@" + std::to_string(Frame())}));
        Step(60);
        EXPECT_EQ(value, complete ? 10 : halfway) << "a killed tween writes nothing more";
        EXPECT_TRUE(events.empty());
        t.Kill(true);  // a second kill does nothing
        EXPECT_TRUE(events.empty());
    }
}

TEST_F(TweenTest, CompletingDuringTheDelayStillReadsTheStartValue) {
    float value = 1;
    // No frame has run yet, so Complete itself has to capture the start and report OnStart before
    // it can work out the end. Without that capture there would be nothing to add the two
    // increments to.
    FloatTo(value, 2, 1).SetLoops(2, LoopType::Incremental).SetDelay(1).OnStart(Note("start")).Complete();
    EXPECT_EQ(value, 3) << "two loops of +1 from the captured 1";
    EXPECT_EQ(Take(), (Events{"start@0"}));
}

TEST_F(TweenTest, WithoutAutoKillACompletedTweenCanRestart) {
    float value = 0;
    Tween t = FloatTo(value, 1, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete(Note("complete"));
    Step(30);
    EXPECT_EQ(Take(), (Events{"complete@30"}));
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    t.Complete();
    EXPECT_TRUE(events.empty()) << "already complete";

    // Restart writes the start value immediately, before any Step. Reading the variable again
    // would make the tween run from 7.
    value = 7;  // the restart goes back to the start captured the first time
    t.Restart();
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(t.IsComplete());
    Step(15);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    Step(15);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(Take(), (Events{"complete@60"}));
}

TEST_F(TweenTest, GotoPausesPlayResumesAndLandingOnTheEndCompletes) {
    float value = 0;
    Tween t = FloatTo(value, 1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).SetDelay(5);
    t.OnComplete(Note("complete")).OnStepComplete(Note("step"));
    // With loops of 1 s, 1.25 s is a quarter into the second one, which runs backwards: 1 - 0.25 =
    // 0.75.
    t.Goto(1.25f);
    EXPECT_NEAR(value, 0.75f, 1e-6) << "a quarter into the way back; the delay is skipped";
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_NEAR(t.Elapsed(), 1.25f, 1e-6);
    // Passing false gives the time within the current loop, and the percentage also refers to that
    // loop rather than to the full 2 s.
    EXPECT_NEAR(t.Elapsed(false), 0.25f, 1e-6);
    EXPECT_NEAR(t.ElapsedPercentage(), 0.25f, 1e-6);
    EXPECT_EQ(t.Duration(true), 2.f);
    Step(30);
    EXPECT_NEAR(value, 0.75f, 1e-6) << "paused";
    // A paused tween stays active but is not counted as playing.
    EXPECT_EQ(Tweens().PlayingCount(), 0u);

    t.Play();
    Step(15);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    t.Pause();
    Step(15);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    // Passing true keeps the tween playing after the jump. From 0.5 s, 30 frames reach the end of
    // the first loop and fire its step callback; the earlier jump across that same boundary fired
    // none.
    t.Goto(0.5f, true);
    EXPECT_NEAR(value, 0.5f, 1e-6);
    Step(30);
    EXPECT_EQ(Take(), (Events{"step@" + std::to_string(Frame())})) << "only played time fires callbacks";

    // A time past the end is limited to the end, where the second yoyo loop is back at 0. Landing
    // there completes and auto-kills the tween, but reports no step.
    t.Goto(99);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Take(), (Events{"complete@" + std::to_string(Frame())}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, IdsAndTargets) {
    engine::Node& a = ActiveScene().CreateNode("a");
    engine::Node& b = ActiveScene().CreateNode("b");
    float x = 0, y = 0, z = 0;
    FloatTo(x, 1, 1).SetId("slide").OnComplete(Note("x complete"));
    FloatTo(y, 1, 1).SetId("slide").SetTarget(&a);
    // A numeric id is stored as its text, so "42" finds this tween below.
    FloatTo(z, 1, 1).SetId(42).SetTarget(&b);
    tween::Scale(a, 2, 1);
    Step(30);
    EXPECT_TRUE(Tweens().IsTweening("slide"));
    EXPECT_TRUE(Tweens().IsTweening("42"));
    EXPECT_TRUE(Tweens().IsTweening(&a));
    EXPECT_EQ(Tweens().PlayingCount(), 4u);

    EXPECT_EQ(Tweens().KillTarget(&a), 2) << "the tween tied to a and a's own scale tween";
    // The scale went from 1 towards 2 and had covered 75%, which gives 1.75.
    EXPECT_NEAR(a.LocalScale().x, 1.75f, 1e-5) << "left where it was (OutQuad half way)";
    EXPECT_FALSE(Tweens().IsTweening(&a));
    // Only one tween is left with this id, since the other one was tied to a and is already dead.
    // Ended tweens are not counted in the result.
    EXPECT_EQ(Tweens().Kill("slide", true), 1);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(Take(), (Events{"x complete@30"}));
    EXPECT_EQ(Tweens().Complete("42"), 1);
    EXPECT_EQ(z, 1);
    EXPECT_EQ(Tweens().Kill("slide"), 0);
    EXPECT_EQ(Tweens().Kill("nothing"), 0);
    EXPECT_EQ(Tweens().PlayingCount(), 0u);
}

TEST_F(TweenTest, GameTimeFollowsTheScaleAndRealTimeIgnoresIt) {
    float game = 0, real = 0;
    FloatTo(game, 1, 0.5f).SetEase(Ease::Linear).OnComplete(Note("game"));
    FloatTo(real, 1, 0.5f).SetEase(Ease::Linear).SetUpdate(TimeKind::Real).OnComplete(Note("real"));
    // The scale is set after the tweens were made, so it has to be applied during each update
    // rather than fixed at creation.
    Eng().GetTime().setTimeScale(0);
    Step(30);
    EXPECT_EQ(game, 0) << "paused game: the start value, no progress";
    EXPECT_EQ(real, 1);
    EXPECT_EQ(Take(), (Events{"real@30"}));
    Eng().GetTime().setTimeScale(0.5f);
    // At half speed the 0.5 s of game time take 60 frames, counted from frame 30 where the pause
    // ended.
    Step(59);
    EXPECT_LT(game, 1);
    Step(1);
    EXPECT_EQ(Take(), (Events{"game@90"}));
}

TEST_F(TweenTest, DelayedCallsWaitExactlyTheirTime) {
    // At half speed 0.25 s of game time last 30 frames, the same as 0.5 s of real time. Within one
    // frame the calls run in the order they were made.
    tween::DelayedCall(0.25f, Note("game"));
    tween::DelayedCall(0.5f, Note("real"), TimeKind::Real);
    tween::DelayedCall(0, Note("now"));
    Eng().GetTime().setTimeScale(0.5f);
    Step(30);
    EXPECT_EQ(Take(), (Events{"now@1", "game@30", "real@30"}));
}

// Exists only so that a component, rather than a node, can be a tween's target.
class Flag : public engine::Component {};

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweensSilently) {
    engine::Node& node = ActiveScene().CreateNode("brick");
    // The component sits on a child, so its tween must also end when an ancestor of its node is
    // destroyed.
    Flag& flag = node.AddChild("child").AddComponent<Flag>();
    float owned = 0;
    Tween scale = tween::Scale(node, 3, 1).OnComplete(Note("scale complete")).OnKill(Note("scale kill"));
    Tween value = FloatTo(owned, 1, 1).SetTarget(&flag).OnComplete(Note("value complete"));
    // The sequence itself has no target. Only its Move depends on the node, and the time that Move
    // takes up is kept, so the callback still comes at 0.5 s, on frame 30.
    Sequence seq;
    seq.Append(tween::Move(node, {100, 0, 0}, 0.5f)).AppendCallback(Note("seq callback"));
    seq.OnComplete(Note("seq complete"));
    Step(10);
    engine::Destroy(node);
    Step(1);  // destroyed at the end of this frame
    // The node goes after the tweens were updated on frame 11, so its death is noticed in the
    // update of frame 12.
    EXPECT_TRUE(scale.IsActive());
    const float before = owned;
    Step(40);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_EQ(owned, before) << "no setter call once the target is gone";
    EXPECT_EQ(Take(), (Events{"scale kill@12", "seq callback@30", "seq complete@30"}))
        << "no completion for the dead tweens; the sequence plays on without its dead part";
    scale.Complete();
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, ControllingATweenWhoseTargetJustDiedOnlyKillsIt) {
    float value = 0;
    auto node = std::make_unique<engine::Node>("loose");
    Tween t = FloatTo(value, 1, 1).SetTarget(node.get()).OnComplete(Note("complete")).OnKill(Note("kill"));
    // The node dies with no update in between, so Kill has to check the target itself. It then
    // leaves out the completion it was asked for, as writing an end value for a dead target could
    // touch freed memory.
    node.reset();
    t.Kill(true);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Take(), (Events{"kill@0"}));
}

TEST_F(TweenTest, SequencePlacesTweensIntervalsAndCallbacksOnExactFrames) {
    float a = 0, b = 0, c = 0;
    Sequence seq;
    // Append puts a at 0 to 0.5 s and Join starts b with it. The interval moves the end to 0.75 s,
    // where the callback lands on frame 45. Insert places c at 1 s whatever the current end is,
    // and so extends the total to 1.5 s.
    seq.Append(FloatTo(a, 1, 0.5f).OnStart(Note("a start")).OnComplete(Note("a complete")))
        .Join(FloatTo(b, 1, 0.25f).OnStart(Note("b start")).OnComplete(Note("b complete")))
        .AppendInterval(0.25f)
        .AppendCallback(Note("after interval"))
        .Insert(
            1,
            FloatTo(c, 1, 0.5f).SetEase(Ease::Linear).OnStart(Note("c start")).OnComplete(Note("c complete")))
        .InsertCallback(0.25f, Note("quarter"));
    seq.OnComplete(Note("seq complete"));
    EXPECT_EQ(seq.Duration(), 1.5f);
    Step(59);
    EXPECT_EQ(Take(), (Events{"a start@1", "b start@1", "b complete@15", "quarter@15", "a complete@30",
                              "after interval@45"}));
    c = 10;  // c starts from whatever is there when its time comes
    Step(1);
    EXPECT_EQ(Take(), (Events{"c start@60"}));
    // Frame 75 is halfway from 10 to 1 on a linear ease, so c is 5.5.
    Step(15);
    EXPECT_NEAR(c, 5.5f, 1e-4);
    Step(15);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(Take(), (Events{"c complete@90", "seq complete@90"}));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, PrependAndPrependIntervalMoveEverythingLater) {
    float a = 0, b = 0;
    Sequence seq;
    // Prepend puts b at 0 and moves a to 0.25 s; the interval then moves them to 0.25 and 0.5 s.
    // Join lines up with b, and its delay of 0.5 s gives 0.75 s, so the starts fall on frames 15,
    // 30 and 45.
    seq.Append(FloatTo(a, 1, 0.5f).OnStart(Note("a start")))
        .Prepend(FloatTo(b, 1, 0.25f).OnStart(Note("b start")))
        .PrependInterval(0.25f)
        .Join(FloatTo(b, 2, 0.25f).SetDelay(0.5f).OnStart(Note("joined start")));
    seq.OnComplete(Note("seq complete"));
    EXPECT_EQ(seq.Duration(), 1.f);
    Step(60);
    EXPECT_EQ(Take(), (Events{"b start@15", "a start@30", "joined start@45", "seq complete@60"}))
        << "Join after a prepend starts with the prepended tween (moved by the interval), plus its delay";
}

TEST_F(TweenTest, ASequenceDrivesItsTweensInsteadOfTheManager) {
    float value = 0;
    Tween inner = FloatTo(value, 1, 0.5f);
    Sequence seq;
    seq.AppendInterval(0.5f).Append(inner);
    Step(29);
    EXPECT_EQ(value, 0) << "waits for its place in the sequence";
    // Only the sequence is counted; a tween placed inside one is no longer the manager's to
    // update.
    EXPECT_EQ(Tweens().PlayingCount(), 1u);
    inner.Kill();  // ignored: the sequence is in charge
    EXPECT_TRUE(inner.IsActive());
    EXPECT_TRUE(LoggedContaining("inside a sequence"));
    Step(30);
    // Frame 59 is one short of the end: the inner tween ran from frame 30 on, not from when it was
    // made.
    EXPECT_LT(value, 1);
    Step(1);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, ASequenceRefusesWhatItCannotPlay) {
    float value = 0;
    Tween started = FloatTo(value, 1, 1);
    // One update is enough to count as started, and a started tween can't be given a place in a
    // sequence.
    Step();
    Sequence seq;
    seq.Append(started).Append(Tween{});
    EXPECT_EQ(seq.Duration(), 0.f);
    Sequence outer;
    outer.Append(seq).AppendInterval(1);
    // outer already contains seq, so accepting this would make a cycle in which each drives the
    // other.
    seq.Append(outer);
    EXPECT_TRUE(LoggedContaining("already started"));
    EXPECT_TRUE(LoggedContaining("empty tween"));
    EXPECT_TRUE(LoggedContaining("into itself"));
    Step();
    // The timeline is fixed once playing begins, so the late interval is refused and the duration
    // stays 0.
    seq.AppendInterval(1);
    EXPECT_TRUE(LoggedContaining("after the sequence started"));
    EXPECT_EQ(seq.Duration(), 0.f);
}

TEST_F(TweenTest, SequenceLoopsReplayTheirCallbacks) {
    struct Case {
        LoopType type;
        Events events;
        float valueAt45;
    };
    // Restart passes both callbacks in each loop. A yoyo meets "end" at its turning point, where
    // it runs once and not again for the way back, and reaches "begin" only as it arrives at time
    // 0 on frame 60.
    const Case cases[] = {
        {LoopType::Restart, {"begin@1", "end@30", "begin@30", "end@60", "done@60"}, 0.5f},
        {LoopType::Yoyo, {"begin@1", "end@30", "begin@60", "done@60"}, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type == LoopType::Yoyo ? "yoyo" : "restart");
        float value = 0;
        const uint64_t start = Frame();
        auto note = [&](std::string name) {
            return [&, name] { events.push_back(name + "@" + std::to_string(Frame() - start)); };
        };
        Sequence seq;
        seq.InsertCallback(0, note("begin")).Append(FloatTo(value, 1, 0.5f).SetEase(Ease::Linear));
        seq.AppendCallback(note("end")).SetLoops(2, c.type).OnComplete(note("done"));
        Step(45);
        EXPECT_NEAR(value, c.valueAt45, 1e-5);
        Step(15);
        EXPECT_EQ(value, c.type == LoopType::Yoyo ? 0 : 1);
        EXPECT_EQ(Take(), c.events);
    }
}

TEST_F(TweenTest, NestedSequencesPlayInsideTheirParent) {
    float value = 0;
    Sequence inner;
    // Two loops of 0.25 s make the inner sequence take 0.5 s in its parent, so it plays from frame
    // 15 to 45 and its callback runs on frames 30 and 45.
    inner.Append(FloatTo(value, 1, 0.25f)).AppendCallback(Note("inner")).SetLoops(2);
    Sequence outer;
    outer.AppendInterval(0.25f).Append(inner).AppendCallback(Note("outer"));
    outer.OnComplete(Note("outer complete"));
    EXPECT_EQ(outer.Duration(), 0.75f);
    Step(45);
    EXPECT_EQ(Take(), (Events{"inner@30", "inner@45", "outer@45", "outer complete@45"}));
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, ASequencesEaseWarpsItsWholeTimeline) {
    Sequence seq;
    // The ease maps the sequence's time before its contents are placed on it. Without it, the
    // callback at 0.75 s would run on frame 45.
    seq.AppendInterval(1).InsertCallback(0.75f, Note("three quarters")).SetEase(Ease::OutQuad);
    Step(30);
    EXPECT_EQ(Take(), (Events{"three quarters@30"})) << "OutQuad reaches 75% at half time";
}

TEST_F(TweenTest, GotoAndRestartMoveASequenceBothWays) {
    float a = 0;
    Sequence seq;
    seq.InsertCallback(0, Note("begin"))
        .Append(FloatTo(a, 1, 0.5f).SetEase(Ease::Linear))
        .Append(FloatTo(a, 2, 0.5f).SetEase(Ease::Linear));
    // Jumping over the first tween still has to finish it: the second one reads its start from a,
    // and 1.5 is right only if it captured 1.
    seq.Goto(0.75f);
    EXPECT_NEAR(a, 1.5f, 1e-6);
    // The order of undoing matters because both tweens write a. If the later one were undone last,
    // it would leave its own start value of 1 instead of 0.5.
    seq.Goto(0.25f);
    EXPECT_NEAR(a, 0.5f, 1e-6) << "going back undoes the later tween, then the earlier";
    EXPECT_TRUE(events.empty()) << "Goto runs no callbacks";
    seq.Restart();
    EXPECT_EQ(a, 0);
    // Restart also plays again after Goto had paused the sequence.
    Step(45);
    EXPECT_NEAR(a, 1.5f, 1e-5);
    EXPECT_EQ(Take(), (Events{"begin@1"})) << "restarted from before its first callback";
}

TEST_F(TweenTest, CompletingASequenceSetsEveryValueButSkipsItsInnerCallbacks) {
    float a = 0, b = 0;
    Sequence seq;
    seq.Append(FloatTo(a, 1, 0.5f).OnComplete(Note("a complete")))
        .AppendCallback(Note("callback"))
        .Append(FloatTo(a, 3, 0.5f))
        .Join(FloatTo(b, 2, 0.5f));
    seq.OnComplete(Note("seq complete"));
    Step(10);
    seq.Complete();
    EXPECT_EQ(a, 3) << "the second tween on a started from where the first ended";
    EXPECT_EQ(b, 2);
    EXPECT_EQ(Take(), (Events{"seq complete@10"}));
}

TEST_F(TweenTest, CompletingALoopForeverTweenStopsOnItsEndValue) {
    float restart = 0, yoyo = 0;
    Tween r = FloatTo(restart, 1, 1).SetLoops(-1);
    Tween y = FloatTo(yoyo, 1, 1).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("yoyo complete"));
    // At 1.5 s both are in their second loop. With no last loop to jump to, Complete uses the end
    // of a forward run, so the yoyo gives 1 and not the 0 it was heading for.
    Step(90);  // half way back in yoyo's second loop
    r.Complete();
    y.Complete();
    EXPECT_EQ(restart, 1);
    EXPECT_EQ(yoyo, 1);
    EXPECT_EQ(Take(), (Events{"yoyo complete@90"}));
    EXPECT_FALSE(y.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndCreateTweensMidUpdate) {
    float a = 0, b = 0, c = 0, d = 0;
    // Declared before they are assigned because the callbacks below refer to them by reference.
    Tween ta, tb;
    // The tween lasts 15 frames, and a first passes 0.5 on frame 8 with 8 / 15 = 0.53333, where it
    // stays after the kill.
    ta = FloatTo(a, 1, 0.25f).SetEase(Ease::Linear).OnUpdate([&] {
        if (a >= 0.5f)
            ta.Kill();  // itself, from its own update
    });
    ta.OnKill(Note("a kill"));
    // Completing c runs its callback, which kills tb while this closure is still running. The
    // closure must stay alive until it returns, as it goes on to create the next tween.
    tb = FloatTo(b, 1, 0.5f).SetId("b").OnStepComplete([&] {
        Tweens().Complete("c");
        FloatTo(d, 1, 0.25f).SetEase(Ease::Linear).OnComplete(Note("d complete"));  // chained
    });
    FloatTo(c, 1, 10).SetId("c").OnComplete([&] {
        tb.Kill();  // b is mid-callback: safe
        Note("c complete")();
    });
    Step(30);
    EXPECT_NEAR(a, 0.53333f, 1e-4);
    EXPECT_EQ(c, 1);
    EXPECT_FALSE(tb.IsActive());
    EXPECT_EQ(Take(), (Events{"a kill@8", "c complete@30"}));
    Step(1);
    EXPECT_NEAR(d, 1 / 15.f, 1e-5) << "made during frame 30's update, it first moves on frame 31";
    Step(14);
    EXPECT_EQ(Take(), (Events{"d complete@45"}));
}

TEST_F(TweenTest, ASequenceCallbackMayCompleteItsOwnSequence) {
    float value = 0;
    Sequence seq;
    // Complete is called from inside the sequence's own update. It still sets the value of the
    // later tween, skips the later callback, and the interrupted update must not go on playing
    // afterwards.
    seq.AppendInterval(0.25f).AppendCallback([&] { seq.Complete(); }).Append(FloatTo(value, 5, 1));
    seq.AppendCallback(Note("skipped")).OnComplete(Note("complete"));
    Step(15);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(Take(), (Events{"complete@15"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, ATweenHoldingItsOwnHandleIsFreedWhenItEnds) {
    // The closure holds the tween that holds the closure: the sanitizer run reports it if it leaks.
    float value = 0;
    // A weak pointer watches the tween's shared state without keeping it alive, so it expires only
    // when the callback's copy of the handle is released too.
    auto weak = std::weak_ptr<engine::tween_detail::TweenCore>();
    {
        Tween self = FloatTo(value, 1, 0.1f);
        self.OnComplete([self] { EXPECT_TRUE(self.IsActive()); });
        weak = self.Core();
        // This one never ends by itself, so its cycle can't be broken by completion as the first
        // one's is.
        Tween forever = FloatTo(value, 1, 1).SetLoops(-1);
        forever.OnUpdate([forever] {});
    }
    Step(6);
    EXPECT_TRUE(weak.expired());
}

TEST_F(TweenTest, HandlesOutliveTheEngineHarmlessly) {
    float value = 0;
    // Notes no frame, because the callback runs while the engine that would supply the frame
    // number is being taken down.
    Tween plain = FloatTo(value, 1, 1).OnKill([&] { events.push_back("kill"); });
    Sequence seq;
    Tween nested = FloatTo(value, 1, 1);
    seq.Append(nested);
    Step(5);
    Restart();  // a new engine: the old one killed (OnKill) and then dropped everything
    EXPECT_EQ(Take(), (Events{"kill"}));
    // The cast gives all three pointers the same type, which the braced list needs. The calls must
    // do nothing on a killed tween, nor bring one back in the new engine.
    for (Tween* t : {&plain, static_cast<Tween*>(&seq), &nested}) {
        EXPECT_FALSE(t->IsActive());
        t->Kill(true);
        t->Restart();
    }
    Step(60);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, NodeTweensReachTheirEndsExactly) {
    engine::Node& node = ActiveScene().CreateNode("node");
    engine::Node& child = node.AddChild("child");
    node.SetAnchoredPosition({10, 20});
    // These eases overshoot or swing around the end, and the comparisons after the Step are exact.
    // The last update therefore has to write the end value itself, not start plus difference,
    // which may round differently.
    tween::AnchorPos(node, {-33.3f, 71.1f}, 0.5f).SetEase(Ease::OutBack);
    tween::SizeDelta(node, {640.5f, 12.25f}, 0.25f);
    tween::Scale(child, {0.3f, 1.7f, 1}, 0.5f);
    tween::Rotate(child, 123.4f, 0.4f).SetEase(Ease::InOutElastic);
    Step(30);
    EXPECT_EQ(node.AnchoredPosition(), (Vec2{-33.3f, 71.1f}));
    EXPECT_EQ(node.SizeDelta(), (Vec2{640.5f, 12.25f}));
    EXPECT_EQ(child.LocalScale(), (Vec3{0.3f, 1.7f, 1}));
    EXPECT_EQ(child.LocalRotation(), 123.4f);

    tween::LocalMoveY(child, 55.5f, 0.5f);
    // Animates one axis and must leave the y that the earlier tween reached.
    tween::AnchorPosX(node, 1, 0.5f);
    Step(30);
    EXPECT_FLOAT_EQ(child.LocalPosition().y, 55.5f);
    EXPECT_EQ(node.AnchoredPosition(), (Vec2{1, 71.1f}));

    tween::Move(child, {300, -200, 0}, 0.5f);
    Step(30);
    // Move aims at the Position value rather than the local one, and the parent's offset has to be
    // worked in, so a small rounding error is allowed.
    EXPECT_NEAR(child.Position().x, 300, 1e-3);
    EXPECT_NEAR(child.Position().y, -200, 1e-3);
}

TEST_F(TweenTest, PunchesAndShakesWanderAndComeBackExactly) {
    engine::Node& node = ActiveScene().CreateNode("node");
    node.SetLocalScale({2, 2, 1});
    node.SetLocalPosition({5, 6, 0});
    tween::PunchScale(node, {0.5f, 0.5f, 0}, 1, 6, 0.5f);
    tween::ShakePosition(node, 20, 1, 12);
    float maxScale = 0, minScale = 10, maxShake = 0;
    // Stops one frame before the end so that the extremes are gathered while both tweens still
    // play; the last frame is checked on its own.
    for (int i = 0; i < 59; ++i) {
        Step();
        maxScale = std::max(maxScale, node.LocalScale().x);
        minScale = std::min(minScale, node.LocalScale().x);
        const Vec3 p = node.LocalPosition();
        maxShake = std::max(maxShake, Vec2(p.x - 5, p.y - 6).Length());
    }
    EXPECT_GT(maxScale, 2.2f);
    // The punch adds at most its 0.5 to the scale of 2, and the back swing takes off at most 0.5 *
    // 0.5, giving a range of 1.75 to 2.5.
    EXPECT_LE(maxScale, 2.5f);
    EXPECT_LT(minScale, 2.f) << "springs back past the start";
    EXPECT_GT(minScale, 2 - 0.5f * 0.5f - 1e-4f) << "elasticity 0.5 halves the back swing";
    EXPECT_GT(maxShake, 5.f);
    EXPECT_LE(maxShake, 20.f);
    Step();
    EXPECT_EQ(node.LocalScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(node.LocalPosition(), (Vec3{5, 6, 0}));
}

TEST_F(TweenTest, BadInputGivesAnEmptyTweenAndAnError) {
    // An empty getter can't be called, so an empty handle comes back instead. It accepts chained
    // calls, which spares callers a check.
    Tween t = tween::To(
        std::function<float()>{}, [](float) {}, 1, 1);
    EXPECT_FALSE(t.IsActive());
    t.SetLoops(3).Kill(true);  // all harmless
    EXPECT_TRUE(LoggedContaining("getter and a setter"));
    float value = 0;
    // The negative delay is ignored as well, so the tween completes on its first update.
    Tween negative = FloatTo(value, 1, -2).SetDelay(-1).OnComplete(Note("complete"));
    Step();
    EXPECT_EQ(value, 1) << "a negative duration is no duration";
    EXPECT_EQ(Take(), (Events{"complete@1"}));
}

TEST_F(TweenTest, ColorsAndVectorsInterpolatePerComponent) {
    engine::Color color = engine::Color::White();
    Vec2 v{0, 0};
    tween::To([&] { return color; }, [&](engine::Color c) { color = c; }, engine::Color{0, 0.5f, 1, 0}, 1)
        .SetEase(Ease::Linear);
    tween::Value(10, 20, 1, [&](float x) { v.x = x; }).SetEase(Ease::Linear);
    // After a quarter of the way red is 1 - 0.25 = 0.75 and green 1 - 0.5 * 0.25 = 0.875, while
    // blue starts at its end value and must not move.
    Step(15);
    EXPECT_NEAR(color.r, 0.75f, 1e-5);
    EXPECT_NEAR(color.g, 0.875f, 1e-5);
    EXPECT_NEAR(color.b, 1, 1e-5);
    EXPECT_NEAR(color.a, 0.75f, 1e-5);
    EXPECT_NEAR(v.x, 12.5f, 1e-4);
    Step(45);
    EXPECT_EQ(color, (engine::Color{0, 0.5f, 1, 0}));
    EXPECT_EQ(v.x, 20);
}

}  // namespace
