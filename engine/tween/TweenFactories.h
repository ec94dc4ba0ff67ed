#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/core/Vector.h"
#include "engine/dispatch/Dispatcher.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Every factory starts a playing tween with the default ease (OutQuad); a null getter or setter
// logs an error and gives an empty Tween, on which every call does nothing.

// Generic tweens: from getter() at start to `to`, written with setter each frame. `target` ties the
// tween's life to an object (may be null): once it is destroyed, the setter is never called again.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
         const Object* target = nullptr);
Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration,
         const Object* target = nullptr);
Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration,
         const Object* target = nullptr);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration,
         const Object* target = nullptr);
// Calls onValue with a value from `from` to `to`.
Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
// Calls `callback` once after `seconds` (a sequence holding just that interval; Linear).
Tween DelayedCall(float seconds, std::function<void()> callback, TimeKind kind = TimeKind::Game);

// Node tweens; the node is the target.
Tween Move(Node& node, Vec3 to, float duration);  // world position
Tween MoveX(Node& node, float to, float duration);
Tween MoveY(Node& node, float to, float duration);
Tween LocalMove(Node& node, Vec3 to, float duration);
Tween LocalMoveX(Node& node, float to, float duration);
Tween LocalMoveY(Node& node, float to, float duration);
Tween AnchorPos(Node& node, Vec2 to, float duration);
Tween AnchorPosX(Node& node, float to, float duration);
Tween AnchorPosY(Node& node, float to, float duration);
Tween SizeDelta(Node& node, Vec2 to, float duration);
Tween Scale(Node& node, Vec3 to, float duration);
Tween Scale(Node& node, float to, float duration);
Tween ScaleX(Node& node, float to, float duration);
Tween ScaleY(Node& node, float to, float duration);
Tween Rotate(Node& node, float toDegrees, float duration);  // local rotation about z

// A punch: moves by `punch` from the start and springs back to it, swinging `vibrato` times;
// elasticity 0..1 is how far the swings go back past the start.
Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);  // local
Tween PunchRotation(Node& node, float punchDegrees, float duration, int vibrato = 10, float elasticity = 1);
// A shake: `vibrato` random jolts of up to `strength`, fading out, ending where it began.
Tween ShakePosition(Node& node, float strength, float duration, int vibrato = 10);  // local, in x and y
Tween ShakeScale(Node& node, float strength, float duration, int vibrato = 10);
Tween ShakeRotation(Node& node, float strengthDegrees, float duration, int vibrato = 10);

}  // namespace engine::tween
