/*
 * Copies vectors, rotations and placements component by component between the two maths libraries,
 * without changing axes or units.
 */
#pragma once
// Conversions between engine and simulation maths types.
#include <btBulletDynamicsCommon.h>

#include "platform/engine/Math.h"

namespace physics::detail {

inline btVector3 ToBt(const engine::Vec3& v) { return btVector3(v.x, v.y, v.z); }
// btQuaternion takes w last and the engine's constructor takes it first; a mixed-up order would
// still compile.
inline btQuaternion ToBt(const engine::Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline engine::Vec3 FromBt(const btVector3& v) { return engine::Vec3(v.x(), v.y(), v.z()); }
inline engine::Quat FromBt(const btQuaternion& q) { return engine::Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const engine::Vec3& p, const engine::Quat& q) { return btTransform(ToBt(q), ToBt(p)); }

}  // namespace physics::detail
