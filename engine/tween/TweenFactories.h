#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Generic tweens: from getter() at start to `to`, written with setter each frame. `target` ties the
// tween's life to an object (may be null).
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

// Node tweens; the node is the target.
Tween Move(Node& node, Vec3 to, float duration);  // world position
Tween MoveX(Node& node, float to, float duration);
Tween MoveY(Node& node, float to, float duration);
Tween LocalMove(Node& node, Vec3 to, float duration);
Tween LocalMoveY(Node& node, float to, float duration);
Tween AnchorPos(Node& node, Vec2 to, float duration);
Tween AnchorPosX(Node& node, float to, float duration);
Tween AnchorPosY(Node& node, float to, float duration);
Tween SizeDelta(Node& node, Vec2 to, float duration);
Tween Scale(Node& node, Vec3 to, float duration);
Tween Scale(Node& node, float to, float duration);
Tween Rotate(Node& node, float toDegrees, float duration);  // local rotation about z
// A punch: moves by `punch` and springs back, vibrating `vibrato` times.
Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Node& node, float strength, float duration, int vibrato = 10);

}  // namespace engine::tween
