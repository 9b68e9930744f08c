#pragma once
// How the match controller reaches the play components of a match scene: by the type and method
// names they register, so that a scene without one of them (a versus scene has no wall or target,
// a test scene may have nothing) just skips the step.
#include <optional>
#include <string>
#include <vector>

#include "game/match/BridgeTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Value.h"

namespace stage {

inline constexpr const char* kShootPointControl = "ShootPointControl";
inline constexpr const char* kTargetManager = "FreekickTargetManager";
inline constexpr const char* kBonusManager = "FreekickBonusManager";
inline constexpr const char* kGoalEffect = "GoalEffect";
inline constexpr const char* kDefenseManager = "DefenseManager";
inline constexpr const char* kCameraControl = "CameraControl";
inline constexpr const char* kSwipeTrail = "SwipeTrail";
inline constexpr const char* kPlayerAnimationEvent = "PlayerAnimationEvent";
inline constexpr const char* kCharOutfit = "CharOutfit";
inline constexpr const char* kVsBoard = "VSFreekickTopUI";

// The scene's component of that type (its singleton, or the first live one).
inline std::optional<engine::Value> Call(const std::string& type, const std::string& method,
                                         const std::vector<engine::Value>& args = {}) {
    return bridge::CallTargetMethod(type, method, args);
}

// The first live component of that type on `obj` or below it; nullopt when there is none or it
// lacks the method.
std::optional<engine::Value> CallOn(engine::GameObject* obj, const std::string& type,
                                    const std::string& method, const std::vector<engine::Value>& args = {});

// Whether the scene has a live component of that type.
bool Exists(const std::string& type);

}  // namespace stage
