#pragma once
// KvUtility's scene-object helpers and TransformExtension.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRef.h"

namespace KvUtility {

// Activates only entry `num` of the list (every entry when num is out of range stays inactive).
void tabSelect(const std::vector<engine::GameObject*>& list, int num);
// Sets every direct child of `obj` active or inactive.
void setActiveChild(engine::GameObject* obj, bool active);
void ChangeLayersRecursively(engine::Transform* trans, int layer);
void ChangeLayersRecursively(engine::Transform* trans, const std::string& layerName);
// Copies x and y of the target's position onto the source.
void posMatchXY(engine::Transform* source, const engine::Transform* target);
// Re-parents `obj` under `parent` with the given local pose (scale 1, no rotation, origin in the
// short form), then puts it back under its old parent unless `setToParent`. When both are UI
// elements, the element keeps its anchored position and size.
void setToChild(engine::GameObject* obj, engine::GameObject* parent, bool setToParent);
void setToChild(engine::GameObject* obj, engine::GameObject* parent, const engine::Vec3& pos,
                const engine::Vec3& rot, const engine::Vec3& scale, bool setToParent);
// (left, bottom, right, top) in world units of the main camera's view at the depth of the point.
engine::Vec4 getBoundary(const engine::Vec3& pos);
engine::Vec4 getBoundary(const engine::Transform* t);
// A uniform point of that view rectangle (z = 0).
engine::Vec3 getRandomPosInArea(const engine::Vec3& pos);
engine::Vec3 getRandomPosInArea(const engine::Transform* t);
// A uniform point on that rectangle's outline (z = 0).
engine::Vec3 getRandomPosInBoundary(const engine::Vec3& pos);
engine::Vec3 getRandomPosInBoundary(const engine::Transform* t);
// A callable for the registered public method `name` (taking no arguments) of any component on
// `obj`; empty when there is none.
std::function<void()> getDelegateVoid(engine::GameObject* obj, const std::string& name);
// The engine's game time in seconds.
float GetMSTime();

}  // namespace KvUtility

namespace TransformExtension {

// Local scale 1, rotation 0, position 0.
void Reset(engine::Transform* trans);
// Destroys every child, last first.
void Clear(engine::Transform* trans);
void DisableChild(engine::Transform* trans);
// Makes `trans` hold exactly one instance of the template (see FillObject in the toolkit notes):
// with keepSame, a child already made from it is reused and every other child destroyed.
engine::GameObject* FillObject(engine::Transform* trans, const engine::TemplateRef& templ, bool keepSame);
engine::GameObject* FillObjectFromResource(engine::Transform* trans, const std::string& resourcePath, bool keepSame);
// Stretches a UI element over its parent: anchors 0..1, size delta `extendSize` on both axes,
// centred pivot, position 0, scale 1.
void RectToFill(engine::GameObject* rect, float extendSize);
// Angle in degrees between world up and the direction to the target, in the screen plane; positive
// when that direction is within 90 degrees of world left, negative otherwise.
float AngleToTarget2D(const engine::Transform* t, const engine::Transform* target);
float AngleToPoint2D(const engine::Transform* t, const engine::Vec3& point);
// Copies world position and rotation.
void Align(engine::Transform* trans, const engine::Transform* target);
// Copies local position and rotation.
void LocalAlign(engine::Transform* trans, const engine::Transform* target);

}  // namespace TransformExtension
