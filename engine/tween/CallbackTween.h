#pragma once

#include <functional>

#include "engine/tween/TweenCore.h"

namespace engine::tween_detail {

// A point on a sequence's timeline that runs an action when the sequence plays past it.
class CallbackTween final : public TweenCore {
  public:
    explicit CallbackTween(std::function<void()> action)
        : TweenCore(0, Ease::Linear), m_Action(std::move(action)) {}

  private:
    void ApplyPosition(const LoopPoint&, const LoopPoint&, RenderMode mode, bool) override {
        if (mode == RenderMode::Update)
            Invoke(m_Action);
    }
    void ReleaseResources() override {
        m_Action = nullptr;
        TweenCore::ReleaseResources();
    }

    std::function<void()> m_Action;
};

}  // namespace engine::tween_detail
