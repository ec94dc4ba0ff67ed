#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::tween_detail {

// A timeline of tweens and callbacks. Each child sits at a start time and plays while the
// sequence's time passes over it; the sequence, not the manager, drives it from then on.
class SequenceCore final : public TweenCore {
  public:
    SequenceCore();

    // Each returns false (and logs why) when the tween cannot be placed.
    bool Append(const std::shared_ptr<TweenCore>& child);
    bool Join(const std::shared_ptr<TweenCore>& child);
    bool Insert(double at, const std::shared_ptr<TweenCore>& child);
    bool Prepend(const std::shared_ptr<TweenCore>& child);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool InsertCallback(double at, std::function<void()> callback);

  private:
    struct Child {
        std::shared_ptr<TweenCore> core;
        double start;   // on this sequence's timeline, the child's own delay included
        double length;  // all its loops
    };

    bool CanChange(const char* what) const;
    bool CanTake(const std::shared_ptr<TweenCore>& child) const;
    void Place(double at, const std::shared_ptr<TweenCore>& child);
    void ShiftAll(double seconds);

    void CaptureStart() override;
    void ApplyPosition(const LoopPoint& from, const LoopPoint& to, RenderMode mode, bool backward) override;
    void OnKilled() override;
    void ReleaseResources() override;

    // The sequence's own time within a loop for a point on its timeline (yoyo and ease applied).
    double SequenceTime(const LoopPoint& at) const;
    // Moves this loop's time to `time`, bringing along every child it passes over, in time order
    // forward and in reverse order backward. kBeforeStart rewinds to before anything has played.
    void PlayTo(double time, RenderMode mode);
    // False once a child's callback interrupted the sequence.
    bool Reach(Child& child, double time, RenderMode mode, bool backward, uint64_t version);

    std::vector<Child> m_Children;
    double m_LastPlacedAt = 0;  // where Join puts the next tween
    double m_Time = kBeforeStart;
};

}  // namespace engine::tween_detail
