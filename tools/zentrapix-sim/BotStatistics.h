#pragma once

#include <string>

namespace zentrapix::sim {

// What the bot's games came to, for balance: printed by `zentrapix-sim --autoplay` as one line
//   {"games": 20, "meanScore": 5123.4, "maxScore": 9876, "largestBrick": 1024, "meanSeconds": 301.5,
//    "frames": 361800}
// (seconds of game time; frames simulated in all).
class BotStatistics {
  public:
    void AddGame(long long score, int largestBrick, double seconds, long long frames);

    int Games() const { return m_Games; }
    double MeanScore() const { return m_Games ? static_cast<double>(m_ScoreSum) / m_Games : 0; }
    long long MaxScore() const { return m_MaxScore; }
    int LargestBrick() const { return m_LargestBrick; }
    double MeanSeconds() const { return m_Games ? m_SecondsSum / m_Games : 0; }
    long long Frames() const { return m_Frames; }

    std::string ToJsonLine() const;

  private:
    int m_Games = 0;
    long long m_ScoreSum = 0;
    long long m_MaxScore = 0;
    int m_LargestBrick = 0;
    double m_SecondsSum = 0;
    long long m_Frames = 0;
};

}  // namespace zentrapix::sim
