#pragma once
// The tweens of the running engine: one manager per engine, advanced every frame after the
// components' Update, and shortcuts that animate scene objects. A tween made through a shortcut
// carries the scene object as its target (KillTweens(obj) stops them all) and stops by itself when
// the object is destroyed.
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace tween {

// The current engine's manager, created and hooked into its frame on first use.
TweenManager& Tweens();

Tween Move(engine::GameObject* obj, const engine::Vec3& to, float duration);
Tween LocalMove(engine::GameObject* obj, const engine::Vec3& to, float duration);
// Euler degrees; the rotation turns the short way.
Tween Rotate(engine::GameObject* obj, const engine::Vec3& toEuler, float duration);
Tween LocalRotate(engine::GameObject* obj, const engine::Vec3& toEuler, float duration);
Tween Scale(engine::GameObject* obj, const engine::Vec3& to, float duration);
Tween LocalPath(engine::GameObject* obj, std::vector<engine::Vec3> points, float duration, PathOptions options = {});
Tween ShakePosition(engine::GameObject* obj, float duration, float strength, ShakeOptions options = {});
Tween ShakeRotation(engine::GameObject* obj, float duration, float strength, ShakeOptions options = {});
Tween ShakeScale(engine::GameObject* obj, float duration, float strength, ShakeOptions options = {});
Tween PunchScale(engine::GameObject* obj, const engine::Vec3& punch, float duration, int vibrato = 10,
                 float elasticity = 1.f);
int KillTweens(engine::GameObject* obj, bool complete = false);

}  // namespace tween
