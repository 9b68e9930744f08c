#pragma once
// KvUtility's effect pops: show a named effect (a spark, a score pop-up) at a point, optionally with
// a sound. The effects are objects the scene already holds, handed out in turn by kind by the
// object provider; without a provider nothing is shown.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/TemplateRef.h"

namespace KvUtility {

// The next object of kind `oType`, moved to `pos` and started up (its KvObject's Startup, or
// activated); null when the provider has none.
engine::GameObject* effectPop(const std::string& oType, const engine::Vec3& pos);
// The same, then plays the sound `audioName` on the object's own audio source ("=" plays the sound
// named like the effect).
engine::GameObject* effectPop(const std::string& oType, const engine::Vec3& pos,
                              const std::string& audioName);
// A new copy of `templ` under `parent` (a root when null) at local position `pos`, local rotation
// `rot` (Euler degrees) and scale 1.
engine::GameObject* effectPop(const engine::TemplateRef& templ, engine::GameObject* parent,
                              const engine::Vec3& pos, const engine::Vec3& rot);

}  // namespace KvUtility
