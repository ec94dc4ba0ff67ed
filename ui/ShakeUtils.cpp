#include "ui/ShakeUtils.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/app/Log.h"
#include "engine/core/Affine2D.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenFactories.h"
#include "engine/ui/UiSystem.h"
#include "ui/ShakePath.h"

namespace zentrapix {

namespace {

// A buzz rather than a sway: a jolt about every frame, each heading roughly back across the last.
constexpr int kScreenShakeJoltsPerSecond = 40;
constexpr float kScreenShakeRandomness = 90;
constexpr float kClockSlack = 1e-4f;

struct ShakenCamera {
    engine::Handle<engine::Camera> camera;
    engine::Rect viewport;  // where it was before the shake
};

void Restore(const std::vector<ShakenCamera>& cameras) {
    for (const ShakenCamera& shaken : cameras)
        if (shaken.camera)
            shaken.camera->SetViewportRect(shaken.viewport);
}

}  // namespace

void ShakeUtils::Awake() {
    engine::Engine& engine = engine::Engine::Instance();
    SetEnable(engine.Prefs().GetInt(KEY_SHAKE_SWITCH, 1) == 1);
    engine.GetDevice().SetRumble(&ShakeUtils::DeviceRumble);
}

void ShakeUtils::OnDestroy() {
    m_ScreenShake.Kill();
    if (engine::Engine* engine = engine::Engine::TryInstance())
        engine->GetDevice().SetRumble(nullptr);
}

void ShakeUtils::SetEnable(bool enable) {
    isEnable = enable;
    if (!enable)
        shakeTotalTime = -1;
    engine::Engine::Instance().Prefs().SetInt(KEY_SHAKE_SWITCH, enable ? 1 : 0);
}

void ShakeUtils::Init() {
    m_SdlRumble.Open();
}

void ShakeUtils::ShakeSuccess() {
    if (isEnable)
        Vibrate(kLightImpactMs);
}

void ShakeUtils::ShakeFaild() {
    if (!isEnable)
        return;
    Vibrate(kFailurePulseMs);
    engine::Dispatcher& dispatcher = engine::Engine::Instance().GetDispatcher();
    for (int i = 1; i < kFailurePulses; ++i) {
        auto pulse = [self = engine::Handle<ShakeUtils>(this)] {
            if (self && self->isEnable)
                Vibrate(kFailurePulseMs);
        };
        dispatcher.PostAfter(kFailurePulseGap * i, std::move(pulse), engine::TimeKind::Real);
    }
}

void ShakeUtils::Shake() {
    if (isEnable)
        shakeTotalTime = 1;
}

void ShakeUtils::Update() {
    if (!isEnable) {
        shakeTotalTime = -1;
        return;
    }
    if (shakeTotalTime < 0)
        return;
    const engine::Time& time = engine::Engine::Instance().GetTime();
    // Frame times add up with rounding, so both tests allow a hair: one second of vibration is two
    // back-to-back pulses, with neither a gap between them nor a third at the end.
    if (time.unscaledTime() - shakeStartTime >= PER_SHAKE_TIME - kClockSlack) {
        Vibrate(static_cast<int>(PER_SHAKE_TIME * 1000));
        shakeStartTime = time.unscaledTime();
        engine::Log::Info("Shaking!!!");
    }
    // Real time, like the pulses: a paused game must not hold the device buzzing.
    shakeTotalTime -= time.unscaledDeltaTime();
    if (shakeTotalTime <= kClockSlack)
        shakeTotalTime = -1;
}

void ShakeUtils::Vibrate(int milliseconds) {
    engine::Engine::Instance().GetDevice().Vibrate(milliseconds);
}

bool ShakeUtils::DeviceRumble(int milliseconds) {
    ShakeUtils* self = Instance();
    return self && self->RumbleOrShakeScreen(milliseconds);
}

bool ShakeUtils::RumbleOrShakeScreen(int milliseconds) {
    const bool rumbled = m_Rumble ? m_Rumble(milliseconds) : m_SdlRumble.Play(milliseconds);
    return rumbled || ShakeScreen(milliseconds);
}

bool ShakeUtils::ShakeScreen(int milliseconds) {
    // Ends a shake still running, which puts the cameras back before their places are noted again.
    m_ScreenShake.Kill();
    engine::Engine& engine = engine::Engine::Instance();
    auto cameras = std::make_shared<std::vector<ShakenCamera>>();
    for (engine::Camera* camera : engine.Ui().Cameras())
        if (camera->IsActiveAndEnabled())
            cameras->push_back({camera, camera->ViewportRect()});
    if (cameras->empty())
        return false;

    const float seconds =
        std::clamp(static_cast<float>(milliseconds) / 1000.f, kScreenShakeMinSeconds, kScreenShakeMaxSeconds);
    const engine::Vec2 screen = engine.Ui().ScreenSize();
    // Viewports are fractions of the screen.
    const engine::Vec2 strength{kScreenShakePixels / std::max(screen.x, 1.f),
                                kScreenShakePixels / std::max(screen.y, 1.f)};
    ShakePath path(strength, seconds, kScreenShakeJoltsPerSecond, kScreenShakeRandomness, true,
                   engine.Tweens().ShakeRandom());
    m_ScreenShake = engine::tween::Value(0, 1, seconds, [cameras, path = std::move(path)](float t) {
        const engine::Vec2 offset = path.At(t);
        for (const ShakenCamera& shaken : *cameras) {
            if (!shaken.camera)
                continue;
            engine::Rect moved = shaken.viewport;
            moved.x += offset.x;
            moved.y += offset.y;
            shaken.camera->SetViewportRect(moved);
        }
    });
    m_ScreenShake.SetEase(engine::Ease::Linear)
        .SetUpdate(engine::TimeKind::Real)
        .SetTarget(&GetNode())
        .OnKill([cameras] { Restore(*cameras); });
    return true;
}

}  // namespace zentrapix
