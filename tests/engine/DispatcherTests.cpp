/*
 * Checks when and where the dispatcher runs queued actions. Actions go in through Post or
 * PostAfter, from worker threads or from a running action, and run inside Step on the main thread.
 * The tests record what ran in local variables captured by reference, so those must outlive the
 * last Step.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "support/EngineFixture.h"

namespace {

class DispatcherTest : public testing_support::EngineTest {
  protected:
    engine::Dispatcher& D() { return Eng().GetDispatcher(); }
};

TEST_F(DispatcherTest, PostsFromOtherThreadsRunOnTheMainThreadInOrder) {
    // This needs no lock because the actions append to it during Step, on one thread, after the
    // workers are joined.
    std::vector<int> seen;
    const auto mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i)
                D().Post([&, t, i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    // The value packs thread and index: 2003 is post 3 of thread 2. Indexes stay
                    // below 1000, so the two parts cannot mix.
                    seen.push_back(t * 1000 + i);
                });
        });
    for (auto& w : workers)
        w.join();
    EXPECT_TRUE(seen.empty()) << "nothing runs before the frame";
    Step();
    ASSERT_EQ(seen.size(), 400u);
    EXPECT_TRUE(allOnMain);
    // Each thread's posts keep their order.
    for (int t = 0; t < 4; ++t) {
        int last = -1;
        for (int v : seen)
            if (v / 1000 == t) {
                EXPECT_GT(v % 1000, last);
                last = v % 1000;
            }
    }
}

TEST_F(DispatcherTest, DelayedPostsCountGameOrRealTimeAndCanBeCancelled) {
    std::vector<std::string> fired;
    D().PostAfter(0.5, [&] { fired.push_back("game"); });
    D().PostAfter(
        0.5, [&] { fired.push_back("real"); }, engine::TimeKind::Real);
    const auto cancelled = D().PostAfter(0.1, [&] { fired.push_back("cancelled"); });
    EXPECT_TRUE(D().Cancel(cancelled));
    EXPECT_FALSE(D().Cancel(cancelled));

    Eng().GetTime().setTimeScale(0.5f);  // game time runs at half speed
    // The counts rest on a step of 1/60 s: 0.5 s of real time is 30 steps, while at half speed 0.5
    // s of game time takes 60, that is 29 + 1 + 29 + 1.
    Step(29);
    EXPECT_EQ(fired, (std::vector<std::string>{}));
    Step(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"real"}));
    Step(29);
    EXPECT_EQ(fired.size(), 1u);
    Step(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"real", "game"}));
    EXPECT_EQ(D().PendingTimers(), 0u);
}

TEST_F(DispatcherTest, ActionsMayPostAndCancelWhileRunning) {
    int runs = 0;
    engine::Dispatcher::TimerId later = 0;
    D().Post([&] {
        ++runs;
        D().Post([&] { ++runs; });  // runs next frame
        // The id is captured by reference and assigned after this Post, so the action sees the
        // real timer id by the time it runs.
        D().Cancel(later);
    });
    later = D().PostAfter(0, [&] { runs += 100; });
    Step();
    EXPECT_EQ(runs, 1) << "the timer was cancelled before its turn in the same frame";
    Step();
    EXPECT_EQ(runs, 2);
}

}  // namespace
