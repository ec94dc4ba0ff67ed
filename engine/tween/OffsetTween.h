#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValueMath.h"

namespace engine::tween_detail {

// A springy push away from the start that swings back and settles there: `halfSwings` swings
// under a linearly fading amplitude; elasticity 0..1 scales the swings past the start.
template <class T>
struct PunchShape {
    T punch;
    int halfSwings = 10;
    float elasticity = 1;

    T Offset(float t) const {
        double swing = std::sin(std::numbers::pi * halfSwings * t);
        if (swing < 0)
            swing *= elasticity;
        return Scaled(punch, static_cast<float>((1 - t) * swing));
    }
};

// A jitter through random offsets spread evenly over the time, starting and ending at zero.
template <class T>
struct ShakeShape {
    std::vector<T> points;

    T Offset(float t) const {
        if (points.size() < 2)
            return T{};
        const double x =
            std::clamp(static_cast<double>(t), 0.0, 1.0) * static_cast<double>(points.size() - 1);
        const size_t i = std::min(static_cast<size_t>(x), points.size() - 2);
        return Interpolate(points[i], points[i + 1], static_cast<float>(x - static_cast<double>(i)));
    }
};

// Moves a value around its start value by a shape's offset and returns exactly to the start.
template <class T, class Shape>
class OffsetTween final : public TweenCore {
  public:
    OffsetTween(std::function<T()> getter, std::function<void(T)> setter, Shape shape, double duration)
        : TweenCore(duration, Ease::OutQuad),
          m_Getter(std::move(getter)),
          m_Setter(std::move(setter)),
          m_Shape(std::move(shape)) {}

  private:
    void CaptureStart() override {
        if (m_Getter)
            m_Start = m_Getter();
    }
    void ApplyPosition(const LoopPoint&, const LoopPoint& at, RenderMode, bool) override {
        if (!m_Setter)
            return;
        const float t = EasedProgress(at);
        m_Setter(t <= 0 || t >= 1 ? m_Start : Sum(m_Start, m_Shape.Offset(t)));
    }
    void ReleaseResources() override {
        m_Getter = nullptr;
        m_Setter = nullptr;
        TweenCore::ReleaseResources();
    }

    std::function<T()> m_Getter;
    std::function<void(T)> m_Setter;
    Shape m_Shape;
    T m_Start{};
};

}  // namespace engine::tween_detail
