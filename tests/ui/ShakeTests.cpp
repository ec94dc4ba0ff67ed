/*
 * Checks the vibration service and the node shaker by advancing the engine frame by frame and
 * looking at what came out. Shaker() puts a callback on the shared ShakeUtils; each rumble it is
 * asked for lands in `pulses` with its real time and length. A test calls Shaker() before it
 * triggers anything, steps the engine, then compares the list, the device's counter, or the camera
 * and node positions. Positions are compared exactly once a shake is over, because the shaken
 * thing must end where it began.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"
#include "ui/ShakeManager.h"
#include "ui/ShakeUtils.h"

namespace {

using zentrapix::ShakeManager;
using zentrapix::ShakeUtils;

// The vibration services with a recording rumble in place of SDL's.
class ShakeTest : public testing_support::EngineTest {
  protected:
    struct Pulse {
        double at;  // real time
        int milliseconds;
    };

    // A ShakeUtils whose rumble notes each pulse and reports `felt`.
    ShakeUtils& Shaker(bool felt = true) {
        ShakeUtils& shaker = *ShakeUtils::Instance();
        // The callback writes into this fixture, so it captures `this`. Its return value tells the
        // service whether the pulse was felt; with false the service turns to shaking the screen.
        shaker.SetRumble([this, felt](int milliseconds) {
            pulses.push_back({Eng().GetTime().unscaledTime(), milliseconds});
            return felt;
        });
        return shaker;
    }
    std::vector<int> PulseLengths() const {
        std::vector<int> lengths;
        for (const Pulse& p : pulses)
            lengths.push_back(p.milliseconds);
        return lengths;
    }
    // Rounded to the nearest frame at 60 frames per second, so 0.1 becomes 6 frames even if the
    // product lands slightly off a whole number.
    void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

    std::vector<Pulse> pulses;
};

TEST_F(ShakeTest, VibrationSwitchIsStoredAndSurvivesARestart) {
    EXPECT_TRUE(ShakeUtils::Instance()->IsEnable());
    // The default of -1 tells a missing key from a stored 0 or 1.
    EXPECT_EQ(Eng().Prefs().GetInt(ShakeUtils::KEY_SHAKE_SWITCH, -1), 1) << "written back at creation";

    ShakeUtils::Instance()->SetEnable(false);
    EXPECT_EQ(Eng().Prefs().GetInt("KEY_SHAKE_SWITCH", -1), 0);

    Restart();
    // Creation writes the switch back, so this also proves that a stored 0 is not overwritten with
    // the default of 1.
    EXPECT_FALSE(ShakeUtils::Instance()->IsEnable());
    EXPECT_EQ(Eng().Prefs().GetInt("KEY_SHAKE_SWITCH", -1), 0);
}

TEST_F(ShakeTest, OneSecondShakeIsTwoHalfSecondPulses) {
    ShakeUtils& shaker = Shaker();
    shaker.Shake();
    StepSeconds(2);

    ASSERT_EQ(pulses.size(), 2u);
    EXPECT_EQ(PulseLengths(), (std::vector<int>{500, 500}));
    EXPECT_NEAR(pulses[1].at - pulses[0].at, ShakeUtils::PER_SHAKE_TIME, 1e-6);
    // A negative total time marks the service as idle.
    EXPECT_LT(shaker.shakeTotalTime, 0);
    EXPECT_EQ(Eng().GetDevice().VibrationCount(), 2) << "every pulse reaches the device";

    // Real time: a stopped game clock does not stretch the vibration.
    pulses.clear();
    Eng().GetTime().setTimeScale(0);
    shaker.Shake();
    StepSeconds(2);
    EXPECT_EQ(pulses.size(), 2u);
}

TEST_F(ShakeTest, PulsesAndPatternsOnlyWhileEnabled) {
    ShakeUtils& shaker = Shaker();
    shaker.ShakeSuccess();
    // No frame has run yet: the success pulse goes out within the call itself, while the failure
    // pattern below needs steps.
    EXPECT_EQ(PulseLengths(), std::vector<int>{ShakeUtils::kLightImpactMs});

    pulses.clear();
    shaker.ShakeFaild();
    StepSeconds(0.5);
    ASSERT_EQ(pulses.size(), 3u);
    EXPECT_EQ(PulseLengths(), (std::vector<int>(3, ShakeUtils::kFailurePulseMs)));
    // Three pulses span two gaps. Each gap may end up to a frame late, hence the slack of two
    // frames.
    EXPECT_NEAR(pulses[2].at - pulses[0].at, 2 * ShakeUtils::kFailurePulseGap, 2.0 / 60);

    // Off: nothing starts, and a vibration in progress stops.
    pulses.clear();
    shaker.Shake();
    // One frame is enough for the first pulse of the shake; the second is still due when the
    // switch goes off and must not come.
    Step();
    shaker.SetEnable(false);
    shaker.ShakeSuccess();
    shaker.ShakeFaild();
    shaker.Shake();
    StepSeconds(2);
    EXPECT_EQ(pulses.size(), 1u) << "only the pulse before the switch went off";
    EXPECT_EQ(shaker.shakeTotalTime, -1);
}

// Without a rumble the pulse is felt as a short shake of the screen, which then settles exactly.
TEST_F(ShakeTest, PulseWithoutARumbleShakesTheScreenInstead) {
    engine::Node& cameraNode = ActiveScene().CreateNode("uiCamera");
    auto& camera = cameraNode.AddComponent<engine::Camera>();
    // Taken before any pulse, as the exact place the camera has to return to.
    const engine::Rect home = camera.ViewportRect();

    for (bool felt : {true, false}) {
        SCOPED_TRACE(felt ? "rumble felt" : "no rumble");
        ShakeUtils& shaker = Shaker(felt);
        shaker.ShakeSuccess();
        bool moved = false;
        float farthest = 0;
        // Half a second of frames, within which the screen shake has to be over for the comparison
        // with `home` to hold.
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            const engine::Rect now = camera.ViewportRect();
            moved |= now != home;
            farthest = std::max({farthest, std::abs(now.x - home.x), std::abs(now.y - home.y)});
            EXPECT_EQ(now.Size(), home.Size());
        }
        EXPECT_EQ(moved, !felt);
        // The viewport is measured in fractions of the screen, so the pixel limit is divided by
        // 1080. The tiny addition allows for float rounding.
        EXPECT_LE(farthest, ShakeUtils::kScreenShakePixels / 1080 + 1e-6f);
        EXPECT_EQ(camera.ViewportRect(), home);
    }

    // A pulse that comes while the screen still shakes starts from the true place, not a shaken one.
    ShakeUtils& shaker = Shaker(false);
    shaker.ShakeSuccess();
    Step(2);
    shaker.ShakeSuccess();
    StepSeconds(1);
    EXPECT_EQ(camera.ViewportRect(), home);
}

TEST_F(ShakeTest, DeviceVibrationGoesToTheRumbleWhileTheServiceLives) {
    Shaker();
    Eng().GetDevice().Vibrate(35);
    EXPECT_EQ(PulseLengths(), std::vector<int>{35});

    engine::Destroy(ShakeUtils::Instance()->GetNode());
    Step();
    Eng().GetDevice().Vibrate(35);  // logged by the device; no hook into a dead service
    EXPECT_EQ(pulses.size(), 1u);
    // The device counts both requests, with or without a rumble attached.
    EXPECT_EQ(Eng().GetDevice().VibrationCount(), 2);
}

TEST_F(ShakeTest, ShakeManagerShakesAlongItsStrengthAndSettlesAtHome) {
    Shaker();
    engine::Node& board = ActiveScene().CreateNode("Board");
    board.SetLocalPosition({100, 50, 0});
    // Added after the position is set, because the component takes its home from where the node
    // stands at that moment.
    auto& manager = board.AddComponent<ShakeManager>();
    manager.m_ShakeTime = 0.5f;
    manager.m_ShakeValue = {0, 30, 0};
    EXPECT_EQ(manager.m_DefPos, (engine::Vec3{100, 50, 0}));

    manager.DoShake();
    EXPECT_EQ(PulseLengths(), std::vector<int>{ShakeUtils::kLightImpactMs}) << "with a light pulse";
    float farthest = 0;
    // The shake lasts 0.5 seconds, or 30 frames; stopping at 29 keeps every sample inside it.
    for (int frame = 0; frame < 29; ++frame) {
        Step();
        const engine::Vec3 at = board.LocalPosition();
        EXPECT_FLOAT_EQ(at.x, 100) << "no strength across";
        farthest = std::max(farthest, std::abs(at.y - 50));
    }
    EXPECT_GT(farthest, 5);
    EXPECT_LE(farthest, 30 + 1e-4f);
    // Six more frames make 35, past the end of the shake.
    StepSeconds(0.1);
    EXPECT_EQ(board.LocalPosition(), (engine::Vec3{100, 50, 0}));

    // A second shake mid-way replaces the first and still ends at home.
    manager.DoShake();
    Step(10);
    // Ten frames in, the board may be off its place. Taking that spot as home would leave it
    // displaced at the end.
    manager.DoShake();
    StepSeconds(1);
    EXPECT_EQ(board.LocalPosition(), (engine::Vec3{100, 50, 0}));
}

TEST_F(ShakeTest, EmptyShakeManagerOnlyPulses) {
    Shaker();
    ShakeManager& manager = *ShakeManager::Instance();
    const engine::Vec3 home = manager.GetNode().LocalPosition();
    // Neither strength nor duration was set, so the node stays put and the light pulse is all that
    // happens.
    manager.DoShake();
    StepSeconds(0.5);
    EXPECT_EQ(manager.GetNode().LocalPosition(), home);
    EXPECT_EQ(pulses.size(), 1u);
}

}  // namespace
