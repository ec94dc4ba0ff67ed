#pragma once

#include <functional>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValueMath.h"

namespace engine::tween_detail {

// Animates one value from its start (read from the getter when the tween starts, or given) to an
// end value, writing it through the setter: the only indirect call per update.
template <class T>
class ValueTween final : public TweenCore {
  public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, double duration)
        : TweenCore(duration, Ease::OutQuad),
          m_Getter(std::move(getter)),
          m_Setter(std::move(setter)),
          m_End(end) {}
    ValueTween(T start, T end, std::function<void(T)> setter, double duration)
        : TweenCore(duration, Ease::OutQuad), m_Setter(std::move(setter)), m_Start(start), m_End(end) {}

  private:
    void CaptureStart() override {
        if (m_Getter)
            m_Start = m_Getter();
    }
    void ApplyPosition(const LoopPoint&, const LoopPoint& at, RenderMode, bool) override {
        if (!m_Setter)
            return;
        T from = m_Start;
        T to = m_End;
        if (settings.loopType == LoopType::Incremental && at.loop > 0) {
            const T shift = Scaled(Difference(m_End, m_Start), static_cast<float>(at.loop));
            from = Sum(from, shift);
            to = Sum(to, shift);
        }
        m_Setter(Interpolate(from, to, EasedProgress(at)));
    }
    void ReleaseResources() override {
        m_Getter = nullptr;
        m_Setter = nullptr;
        TweenCore::ReleaseResources();
    }

    std::function<T()> m_Getter;
    std::function<void(T)> m_Setter;
    T m_Start{};
    T m_End{};
};

}  // namespace engine::tween_detail
