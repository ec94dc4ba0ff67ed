/*
 * Adds up finished games one by one and prints the totals as a line of JSON. Only sums and maxima
 * are stored; the means are worked out when the line is written.
 */
#include "tools/zentrapix-sim/BotStatistics.h"

#include <algorithm>
#include <cstdio>

namespace zentrapix::sim {

void BotStatistics::AddGame(long long score, int largestBrick, double seconds, long long frames) {
    ++m_Games;
    m_ScoreSum += score;
    m_MaxScore = std::max(m_MaxScore, score);
    m_LargestBrick = std::max(m_LargestBrick, largestBrick);
    m_SecondsSum += seconds;
    m_Frames += frames;
}

std::string BotStatistics::ToJsonLine() const {
    // snprintf stays within this buffer and would cut a longer line short, so new members need
    // room here.
    char line[256];
    std::snprintf(line, sizeof line,
                  "{\"games\": %d, \"meanScore\": %.1f, \"maxScore\": %lld, \"largestBrick\": %d, "
                  "\"meanSeconds\": %.1f, \"frames\": %lld}",
                  m_Games, MeanScore(), m_MaxScore, m_LargestBrick, MeanSeconds(), m_Frames);
    return line;
}

}  // namespace zentrapix::sim
