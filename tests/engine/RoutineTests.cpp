/*
 * Checks when routines run, what they can wait for and what ends them, by stepping frames and
 * comparing counters or journals with the expected values. A routine runs to its first co_await
 * inside StartRoutine, then resumes from the frame loop as Step advances it. The bodies are
 * lambdas, and a coroutine reaches its captures through the closure object, so a capturing lambda
 * and the locals it refers to must outlive the last step that can resume the routine.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "support/EngineFixture.h"

namespace {

using engine::Routine;

class Host : public engine::Component {};

class RoutineTest : public testing_support::EngineTest {
  protected:
    Host& MakeHost(const char* name = "host") { return ActiveScene().CreateNode(name).AddComponent<Host>(); }
    uint64_t Frame() { return Eng().GetTime().frameCount(); }
};

TEST_F(RoutineTest, RunsToFirstSuspensionAtOnceThenOncePerFrame) {
    std::vector<uint64_t> frames;
    auto body = [&]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            frames.push_back(Frame());
            co_await engine::NextFrame{};
        }
    };
    auto handle = MakeHost().StartRoutine(body());
    EXPECT_EQ(frames, (std::vector<uint64_t>{0}));
    Step(3);
    // The start records frame 0 and the first two steps record 1 and 2. The third step resumes
    // after the last co_await, leaves the loop and ends the routine, so it adds no entry.
    EXPECT_EQ(frames, (std::vector<uint64_t>{0, 1, 2}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, WaitSecondsFollowsGameTimeAndRealSecondsIgnoresTheScale) {
    int gameDone = 0, realDone = 0;
    auto waitGame = [&]() -> Routine {
        co_await engine::WaitSeconds{0.5};
        gameDone = static_cast<int>(Frame());
    };
    auto waitReal = [&]() -> Routine {
        co_await engine::WaitRealSeconds{0.5};
        realDone = static_cast<int>(Frame());
    };
    Host& host = MakeHost();
    host.StartRoutine(waitGame());
    host.StartRoutine(waitReal());
    Step(29);
    EXPECT_EQ(gameDone, 0);
    Step(1);
    EXPECT_EQ(gameDone, 30) << "0.5 s at 60 frames per second";
    EXPECT_EQ(realDone, 30);

    gameDone = realDone = 0;
    Eng().GetTime().setTimeScale(0);
    host.StartRoutine(waitGame());
    host.StartRoutine(waitReal());
    Step(120);
    EXPECT_EQ(gameDone, 0) << "paused game time never ends the wait";
    // Both waits start at frame 30 here, so the real one ends at 30 + 30 = 60.
    EXPECT_EQ(realDone, 60);
}

TEST_F(RoutineTest, ConditionsEndOfFrameAndChildRoutines) {
    bool flag = false;
    std::vector<std::string> order;
    auto child = [&]() -> Routine {
        order.push_back("child start");
        co_await engine::WaitUntil{[&] { return flag; }};
        order.push_back("child end");
    };
    auto parent = [&]() -> Routine {
        co_await child();
        order.push_back("parent after child");
        co_await engine::WaitWhile{[&] { return flag; }};
        order.push_back("parent after while");
        co_await engine::EndOfFrame{};
        order.push_back("end of frame");
    };
    Host& host = MakeHost();
    host.StartRoutine(parent());
    Step(3);
    EXPECT_EQ(order, (std::vector<std::string>{"child start"}));
    flag = true;
    // The same flag frees WaitUntil and then holds WaitWhile, so the parent gets past its child
    // but stops there until the flag drops again.
    Step(2);
    EXPECT_EQ(order.back(), "parent after child");
    flag = false;
    Step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"child start", "child end", "parent after child",
                                               "parent after while", "end of frame"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterTheFramesUpdates) {
    struct Counter : engine::Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    auto& counter = ActiveScene().CreateNode("counter").AddComponent<Counter>();
    int seen = -1;
    auto body = [&]() -> Routine {
        co_await engine::EndOfFrame{};
        seen = counter.updates;
    };
    Step();  // let the counter start
    counter.StartRoutine(body());
    Step();
    // One update ran in the step before the start and one in this step; resuming ahead of Update
    // would have given 1.
    EXPECT_EQ(seen, 2) << "the routine resumed after this frame's Update";
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
    int ticks = 0;
    auto forever = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    };
    Host& host = MakeHost();
    auto handle = host.StartRoutine(forever());
    Step(2);
    // One tick comes from the start itself and one from each of the two steps.
    EXPECT_EQ(ticks, 3);
    host.GetNode().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    Step(2);
    EXPECT_EQ(ticks, 3);

    host.GetNode().SetActive(true);
    handle = host.StartRoutine(forever());
    engine::Destroy(host.GetNode());
    Step();
    EXPECT_FALSE(handle.IsRunning());
    // The count covers the whole engine, so it also shows that the routine stopped by deactivation
    // left nothing running.
    EXPECT_EQ(Eng().Routines().RunningCount(), 0u);

    // Disabling only the component keeps routines going, as a game engine does.
    Host& other = MakeHost("other");
    ticks = 0;
    handle = other.StartRoutine(forever());
    other.SetEnabled(false);
    Step(2);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, InactiveOwnerRefusesToStart) {
    Host& host = MakeHost();
    host.GetNode().SetActive(false);
    bool ran = false;
    auto body = [&]() -> Routine {
        ran = true;
        co_return;
    };
    // Calling body() only creates the routine; its code would begin in StartRoutine, so ran stays
    // false when the start is refused.
    auto handle = host.StartRoutine(body());
    EXPECT_FALSE(ran);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(LoggedContaining("inactive"));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    int survivorTicks = 0;
    auto thrower = []() -> Routine {
        co_await engine::NextFrame{};
        throw std::runtime_error("boom");
    };
    auto survivor = [&]() -> Routine {
        for (;;) {
            ++survivorTicks;
            co_await engine::NextFrame{};
        }
    };
    Host& host = MakeHost();
    auto bad = host.StartRoutine(thrower());
    auto good = host.StartRoutine(survivor());
    Step(3);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    // One tick at the start plus three steps makes 4; the throw in the first of those steps did
    // not disturb the other routine on the same host.
    EXPECT_EQ(survivorTicks, 4);
    EXPECT_TRUE(LoggedContaining("boom"));
}

TEST_F(RoutineTest, StopRoutineAndAwaitingAnotherHandle) {
    Host& host = MakeHost();
    auto waiter = [](engine::WaitSeconds w) -> Routine { co_await w; };
    auto longWait = host.StartRoutine(waiter({10}));
    bool released = false;
    auto watcher = [&](engine::RoutineHandle h) -> Routine {
        co_await h;
        released = true;
    };
    host.StartRoutine(watcher(longWait));
    Step(5);
    EXPECT_FALSE(released);
    // Five frames are far short of ten seconds, so only the stop can release the watcher: a
    // stopped routine counts as finished for whoever awaits it.
    host.StopRoutine(longWait);
    Step(1);
    EXPECT_TRUE(released);
}

TEST_F(RoutineTest, AwaitsACompletableOperationAndAppRoutinesNeedNoOwner) {
    // A shared pointer to a type with IsDone() is enough for co_await; the routine resumes in the
    // step that finds it true.
    struct Operation {
        bool done = false;
        bool IsDone() const { return done; }
    };
    auto op = std::make_shared<Operation>();
    bool finished = false;
    auto body = [&]() -> Routine {
        co_await op;
        finished = true;
    };
    Eng().StartRoutine(body());
    Step(3);
    EXPECT_FALSE(finished);
    op->done = true;
    Step(1);
    EXPECT_TRUE(finished);
}

}  // namespace
