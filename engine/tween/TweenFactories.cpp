/*
 * Builds and starts the tweens that move, scale, rotate, punch and shake nodes, along with generic
 * value tweens and delayed calls. The node factories wrap a getter and a setter around the node,
 * and one of two templates turns these into a core: NodeTween for a fixed end value,
 * NodeOffsetTween for punch and shake shapes. Start then gives the core its target and launches
 * it. A shake's whole path is drawn at creation, from the engine's shared random source when an
 * engine exists, so the order in which shakes are made decides what each one gets.
 */
#include "engine/tween/TweenFactories.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/tween/OffsetTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {

using tween_detail::Launch;
using tween_detail::OffsetTween;
using tween_detail::PunchShape;
using tween_detail::ShakeShape;
using tween_detail::ValueTween;

namespace {

// The target goes in before Launch, so the core is not launched without it. A null target leaves
// the tween untied to any object's life.
Tween Start(const std::shared_ptr<tween_detail::TweenCore>& core, const Object* target) {
    core->SetTarget(target);
    Launch(core);
    return Tween(core);
}

// Fixes only the end value now; ValueTween reads the start through the getter later, in
// CaptureStart.
template <class T>
Tween MakeTo(std::function<T()> getter, std::function<void(T)> setter, T to, float duration,
             const Object* target) {
    if (!getter || !setter) {
        Log::Error("tween::To needs both a getter and a setter; no tween was made");
        return {};
    }
    return Start(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), to, duration), target);
}

// Node accessors as small function objects: a pointer to the node and nothing else, so the
// std::function holding them needs no allocation.
template <class T, class Get, class Set>
Tween NodeTween(Node& node, Get get, Set set, T to, float duration) {
    // The accessors hold a bare pointer to the node. Passing the same node as target is what
    // covers its destruction: TweenManager::Update kills a core whose target is gone instead of
    // advancing it.
    Node* n = &node;
    return MakeTo<T>([n, get] { return get(*n); }, [n, set](T v) { set(*n, v); }, to, duration, n);
}

// Same wiring as NodeTween, but the shape supplies offsets from the start value in place of an end
// value.
template <class T, class Shape, class Get, class Set>
Tween NodeOffsetTween(Node& node, Get get, Set set, Shape shape, float duration) {
    Node* n = &node;
    auto core = std::make_shared<OffsetTween<T, Shape>>(
        [n, get] { return get(*n); }, [n, set](T v) { set(*n, v); }, std::move(shape), duration);
    return Start(core, n);
}

template <class T>
PunchShape<T> Punch(T punch, int vibrato, float elasticity) {
    // Out-of-range settings are pulled in rather than refused: a vibrato of -3 becomes 1, and an
    // elasticity of 1.5 becomes 1.
    return {punch, std::max(1, vibrato), std::clamp(elasticity, 0.f, 1.f)};
}

// Shakes repeat from run to run: they draw from the engine's tween random source.
template <class T, class Jolt>
ShakeShape<T> Shake(int vibrato, Jolt jolt) {
    std::minstd_rand fallback;
    Engine* engine = Engine::TryInstance();
    // This must stay a reference: drawing from a copy would leave the shared source where it was,
    // and successive shakes would come out alike. Without an engine, each call starts the local
    // default-seeded source from its beginning.
    std::minstd_rand& random = engine ? engine->Tweens().ShakeRandom() : fallback;
    const int jolts = std::max(1, vibrato);
    ShakeShape<T> shape;
    shape.points.reserve(jolts + 2);
    // A zero offset at each end makes the shake begin and finish at the node's start value. With
    // vibrato 3 the list holds five points: zero, three jolts, zero.
    shape.points.push_back(T{});
    for (int i = 1; i <= jolts; ++i) {
        // Dividing by jolts + 1 rather than jolts keeps the last jolt from fading to nothing.
        // Three jolts get 0.75, 0.5 and 0.25.
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(jolts + 1);
        shape.points.push_back(jolt(random, i, fade));
    }
    shape.points.push_back(T{});
    return shape;
}

float Uniform(std::minstd_rand& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

Vec3 PositionOf(const Node& n) {
    return n.Position();
}
void SetPositionOf(Node& n, Vec3 v) {
    n.SetPosition(v);
}
Vec3 LocalPositionOf(const Node& n) {
    return n.LocalPosition();
}
void SetLocalPositionOf(Node& n, Vec3 v) {
    n.SetLocalPosition(v);
}
Vec3 ScaleOf(const Node& n) {
    return n.LocalScale();
}
void SetScaleOf(Node& n, Vec3 v) {
    n.SetLocalScale(v);
}
float RotationOf(const Node& n) {
    return n.LocalRotation();
}
void SetRotationOf(Node& n, float v) {
    n.SetLocalRotation(v);
}

}  // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
         const Object* target) {
    return MakeTo<float>(std::move(getter), std::move(setter), to, duration, target);
}

Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration,
         const Object* target) {
    return MakeTo<Vec2>(std::move(getter), std::move(setter), to, duration, target);
}

Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration,
         const Object* target) {
    return MakeTo<Vec3>(std::move(getter), std::move(setter), to, duration, target);
}

// The four channels, alpha included, are blended independently.
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration,
         const Object* target) {
    return MakeTo<Color>(std::move(getter), std::move(setter), to, duration, target);
}

Tween Value(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue) {
        Log::Error("tween::Value needs a function to call with the value; no tween was made");
        return {};
    }
    // The start is given, so no getter is read. With a null target, destroying an object that
    // onValue captured does not stop the tween; whoever owns that object has to kill it.
    return Start(std::make_shared<ValueTween<float>>(from, to, std::move(onValue), duration), nullptr);
}

Tween DelayedCall(float seconds, std::function<void()> callback, TimeKind kind) {
    auto core = std::make_shared<tween_detail::SequenceCore>();
    core->AppendInterval(seconds);
    // The time kind picks the delta TweenManager::Update passes on: realDelta for Real, otherwise
    // gameDelta. It and the callback are set before Start, so the launched sequence already has
    // both.
    core->settings.timeKind = kind;
    core->callbacks.onComplete = std::move(callback);
    return Start(core, nullptr);
}

Tween Move(Node& node, Vec3 to, float duration) {
    return NodeTween<Vec3>(node, PositionOf, SetPositionOf, to, duration);
}

Tween MoveX(Node& node, float to, float duration) {
    return NodeTween<float>(
        node, [](const Node& n) { return n.Position().x; },
        [](Node& n, float x) {
            // The position is read afresh for each write and x alone is changed, so y and z keep
            // whatever else moved them. MoveX and MoveY can therefore run together on one node,
            // where two Move tweens would overwrite each other.
            Vec3 p = n.Position();
            p.x = x;
            n.SetPosition(p);
        },
        to, duration);
}

Tween MoveY(Node& node, float to, float duration) {
    return NodeTween<float>(
        node, [](const Node& n) { return n.Position().y; },
        [](Node& n, float y) {
            Vec3 p = n.Position();
            p.y = y;
            n.SetPosition(p);
        },
        to, duration);
}

Tween LocalMove(Node& node, Vec3 to, float duration) {
    return NodeTween<Vec3>(node, LocalPositionOf, SetLocalPositionOf, to, duration);
}

Tween LocalMoveX(Node& node, float to, float duration) {
    return NodeTween<float>(
        node, [](const Node& n) { return n.LocalPosition().x; },
        [](Node& n, float x) {
            // As in MoveX, the other axes are reread on each write, here in the parent's space.
            Vec3 p = n.LocalPosition();
            p.x = x;
            n.SetLocalPosition(p);
        },
        to, duration);
}

Tween LocalMoveY(Node& node, float to, float duration) {
    return NodeTween<float>(
        node, [](const Node& n) { return n.LocalPosition().y; },
        [](Node& n, float y) {
            Vec3 p = n.LocalPosition();
            p.y = y;
            n.SetLocalPosition(p);
        },
        to, duration);
}

Tween AnchorPos(Node& node, Vec2 to, float duration) {
    return NodeTween<Vec2>(
        node, [](const Node& n) { return n.AnchoredPosition(); },
        [](Node& n, Vec2 v) { n.SetAnchoredPosition(v); }, to, duration);
}

Tween AnchorPosX(Node& node, float to, float duration) {
    return NodeTween<float>(
        node, [](const Node& n) { return n.AnchoredPosition().x; },
        [](Node& n, float x) {
            // y comes from the node at write time, not from the tween's start, so AnchorPosY can
            // run alongside.
            n.SetAnchoredPosition({x, n.AnchoredPosition().y});
        },
        to, duration);
}

Tween AnchorPosY(Node& node, float to, float duration) {
    return NodeTween<float>(
        node, [](const Node& n) { return n.AnchoredPosition().y; },
        [](Node& n, float y) {
            n.SetAnchoredPosition({n.AnchoredPosition().x, y});
        },
        to, duration);
}

Tween SizeDelta(Node& node, Vec2 to, float duration) {
    return NodeTween<Vec2>(
        node, [](const Node& n) { return n.SizeDelta(); }, [](Node& n, Vec2 v) { n.SetSizeDelta(v); }, to,
        duration);
}

Tween Scale(Node& node, Vec3 to, float duration) {
    return NodeTween<Vec3>(node, ScaleOf, SetScaleOf, to, duration);
}

Tween Scale(Node& node, float to, float duration) {
    // z is scaled too: a target of 2 becomes {2, 2, 2}.
    return Scale(node, Vec3{to, to, to}, duration);
}

Tween ScaleX(Node& node, float to, float duration) {
    return NodeTween<float>(
        node, [](const Node& n) { return n.LocalScale().x; },
        [](Node& n, float x) {
            Vec3 s = n.LocalScale();
            s.x = x;
            n.SetLocalScale(s);
        },
        to, duration);
}

Tween ScaleY(Node& node, float to, float duration) {
    return NodeTween<float>(
        node, [](const Node& n) { return n.LocalScale().y; },
        [](Node& n, float y) {
            Vec3 s = n.LocalScale();
            s.y = y;
            n.SetLocalScale(s);
        },
        to, duration);
}

// Angles are blended as plain numbers with no shortest-way logic: going from 350 to 10 passes down
// through 180, not up across 360.
Tween Rotate(Node& node, float toDegrees, float duration) {
    return NodeTween<float>(node, RotationOf, SetRotationOf, toDegrees, duration);
}

// The punch is an offset from the current scale, not a scale to end at.
Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    return NodeOffsetTween<Vec3>(node, ScaleOf, SetScaleOf, Punch(punch, vibrato, elasticity), duration);
}

// Offsets the local position, so a parent that moves meanwhile still carries the node along.
Tween PunchPosition(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    return NodeOffsetTween<Vec3>(node, LocalPositionOf, SetLocalPositionOf, Punch(punch, vibrato, elasticity),
                                 duration);
}

Tween PunchRotation(Node& node, float punchDegrees, float duration, int vibrato, float elasticity) {
    return NodeOffsetTween<float>(node, RotationOf, SetRotationOf, Punch(punchDegrees, vibrato, elasticity),
                                  duration);
}

Tween ShakePosition(Node& node, float strength, float duration, int vibrato) {
    // Each jolt heads roughly away from the last, so the shake reads as a shake and not a drift.
    float angle = 0;
    // The lambda updates angle through a reference. Shake copies the lambda, but the copy still
    // refers to this local, and every call is over before the function returns.
    auto jolt = [&angle, strength](std::minstd_rand& random, int i, float fade) {
        // The first jolt may point anywhere. Later ones turn half a circle from the last, give or
        // take up to one radian, about 57 degrees.
        angle = i == 1 ? Uniform(random, 0, 2 * std::numbers::pi_v<float>)
                       : angle + std::numbers::pi_v<float> + Uniform(random, -1.f, 1.f);
        // With strength 10 and vibrato 3, the first jolt reaches between 5.25 and 7.5, since its
        // fade is 0.75.
        const float reach = strength * fade * Uniform(random, 0.7f, 1.f);
        return Vec3{std::cos(angle) * reach, std::sin(angle) * reach, 0};
    };
    return NodeOffsetTween<Vec3>(node, LocalPositionOf, SetLocalPositionOf, Shake<Vec3>(vibrato, jolt),
                                 duration);
}

Tween ShakeScale(Node& node, float strength, float duration, int vibrato) {
    auto jolt = [strength](std::minstd_rand& random, int i, float fade) {
        // Odd jolts enlarge and even ones shrink, both axes together, so the node pulses rather
        // than stretching one way.
        const float side = i % 2 == 1 ? 1.f : -1.f;
        // Braces evaluate left to right, so x is drawn before y. A plain function call would leave
        // that order open, and repeat runs could differ between compilers.
        return Vec3{side * strength * fade * Uniform(random, 0.5f, 1.f),
                    side * strength * fade * Uniform(random, 0.5f, 1.f), 0};
    };
    return NodeOffsetTween<Vec3>(node, ScaleOf, SetScaleOf, Shake<Vec3>(vibrato, jolt), duration);
}

Tween ShakeRotation(Node& node, float strengthDegrees, float duration, int vibrato) {
    auto jolt = [strengthDegrees](std::minstd_rand& random, int i, float fade) {
        // Alternating signs swing the node to either side of its start. For 30 degrees and vibrato
        // 2, the first jolt is 10 to 20 degrees and the second -5 to -10.
        const float side = i % 2 == 1 ? 1.f : -1.f;
        return side * strengthDegrees * fade * Uniform(random, 0.5f, 1.f);
    };
    return NodeOffsetTween<float>(node, RotationOf, SetRotationOf, Shake<float>(vibrato, jolt), duration);
}

}  // namespace engine::tween
