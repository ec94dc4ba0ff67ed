#pragma once

#include <cstdint>

namespace engine {

// The frame clock. Game time is scaled by timeScale; real time is not.
class Time {
  public:
    double time() const { return m_Time; }
    double unscaledTime() const { return m_UnscaledTime; }
    float deltaTime() const { return static_cast<float>(m_Delta); }
    float unscaledDeltaTime() const { return static_cast<float>(m_UnscaledDelta); }
    double timeSinceLevelLoad() const { return m_Time - m_LevelLoadTime; }
    uint64_t frameCount() const { return m_FrameCount; }

    float timeScale() const { return m_TimeScale; }
    void setTimeScale(float scale) { m_TimeScale = scale < 0 ? 0 : scale; }
    int targetFrameRate() const { return m_TargetFrameRate; }
    void setTargetFrameRate(int fps) { m_TargetFrameRate = fps; }
    // A long hitch (a debugger stop, a slow load) advances game time by at most this much.
    double maximumDeltaTime() const { return m_MaxDelta; }

    // Starts a new frame that lasted realSeconds.
    void Advance(double realSeconds) {
        m_UnscaledDelta = realSeconds < 0 ? 0 : realSeconds;
        m_UnscaledTime += m_UnscaledDelta;
        const double clamped = m_UnscaledDelta > m_MaxDelta ? m_MaxDelta : m_UnscaledDelta;
        m_Delta = clamped * m_TimeScale;
        m_Time += m_Delta;
        ++m_FrameCount;
    }
    void MarkLevelLoaded() { m_LevelLoadTime = m_Time; }

  private:
    double m_Time = 0;
    double m_UnscaledTime = 0;
    double m_Delta = 0;
    double m_UnscaledDelta = 0;
    double m_LevelLoadTime = 0;
    double m_MaxDelta = 1.0 / 3.0;
    float m_TimeScale = 1;
    int m_TargetFrameRate = 60;
    uint64_t m_FrameCount = 0;
};

}  // namespace engine
