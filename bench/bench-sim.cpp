// Bot games simulated per second of machine time, as `zentrapix-sim --autoplay` plays them (in this
// process, through the simulator's library), against the frame rate a real-time game needs: 60 frames
// per second. Several rounds of games; the fastest round is the one least disturbed by the rest of
// the machine. Prints each round and, last, `ratio=<simulated frames per second / 60>`.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/app/Log.h"
#include "tools/zentrapix-sim/Simulator.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kRealTimeFramesPerSecond = 60;
constexpr int kRounds = 3;
constexpr int kGamesPerRound = 4;
// Long enough to be a real game, short enough that a round takes seconds.
constexpr double kMaxGameSeconds = 600;

}  // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : kGamesPerRound;
    engine::Log::SetConsoleLevel(engine::Log::Level::Error);
    std::string error;
    auto simulator = zentrapix::sim::Simulator::Create(zentrapix::sim::Simulator::DefaultAssetsDir(), error);
    if (!simulator) {
        std::fprintf(stderr, "bench-sim: %s\n", error.c_str());
        return 1;
    }
    double best = 0;
    for (int round = 0; round < kRounds; ++round) {
        const long long framesBefore = simulator->Frames();
        const auto start = Clock::now();
        const auto statistics = simulator->RunBot(games, 1 + static_cast<uint64_t>(round), kMaxGameSeconds);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const double framesPerSecond = static_cast<double>(simulator->Frames() - framesBefore) / seconds;
        best = std::max(best, framesPerSecond);
        std::printf("round=%d %s machine_seconds=%.2f frames_per_second=%.0f games_per_second=%.2f\n", round,
                    statistics.ToJsonLine().c_str(), seconds, framesPerSecond, games / seconds);
    }
    std::printf("realtime_frames_per_second=%.0f simulated_frames_per_second=%.0f\n",
                kRealTimeFramesPerSecond, best);
    std::printf("ratio=%.1f\n", best / kRealTimeFramesPerSecond);
    return 0;
}
