#pragma once
// How the bridge actions find the objects a graph talks to. A graph names its target only through
// the action it uses (PMGameControl calls GameControl, ...), so the bridge keeps a small directory
// of target types: a singleton tells the directory how to read its Instance and, when it owns a
// state machine, how to reach that machine. A type that has not told the directory anything is
// still found, as the first live component whose registered type has that name, so graphs may name
// types that live in libraries above this one.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Value.h"

namespace fsm {
class StateGraphRunner;
}

namespace bridge {

// The registered type names of the targets.
inline constexpr const char* kGameControlType = "GameControl";
inline constexpr const char* kSubGameControlType = "SubGameControl";
inline constexpr const char* kDataClassType = "DataClass";
inline constexpr const char* kCameraControlType = "CameraControl";
inline constexpr const char* kSmoothFollowCamType = "SmoothFollowCamAtTarget";

using InstanceReader = std::function<engine::Component*()>;
using MachineReader = std::function<fsm::StateGraphRunner*(engine::Component& owner)>;

// Tells the directory how to read the live instance of `typeName` (replacing an earlier reader).
void RegisterSingleton(const std::string& typeName, InstanceReader instance);
// Tells the directory which state machine an instance of `typeName` owns.
void RegisterMachineOwner(const std::string& typeName, MachineReader machine);
// Forgets every reader (tests that register stand-ins).
void ClearTargets();

// The singleton's Instance when it has one, else the first live (active and enabled) component whose
// registered type is `typeName`; null when neither exists.
engine::Component* ResolveTarget(const std::string& typeName);
// The state machine owned by the current target of `typeName`; null without a target or a machine.
fsm::StateGraphRunner* MachineOf(const std::string& typeName);

// Calls the registered method `method` of the current target of `typeName` (ResolveTarget) with
// `args`, so that a library can drive a component of a library above it by name. Nothing happens
// and nullopt answers when there is no target or its type has no such method; otherwise the
// method's answer (the empty value for a method without one).
std::optional<engine::Value> CallTargetMethod(const std::string& typeName, const std::string& method,
                                              const std::vector<engine::Value>& args = {});

// The application's main state machine and the running match's state machine.
inline fsm::StateGraphRunner* MainMachine() {
    return MachineOf(kGameControlType);
}
inline fsm::StateGraphRunner* SubMachine() {
    return MachineOf(kSubGameControlType);
}

}  // namespace bridge
