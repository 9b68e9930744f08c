#pragma once
// The state graph an animator runs: parameters, and per layer the states (each a clip or a plain
// duration) with the transitions between them.
//
// Controller file (content JSON):
//   {"parameters": [{"name": "Shooting", "type": "trigger"},
//                   {"name": "height", "type": "float", "default": 0},      (float, int, bool, trigger)
//                   {"name": "isWin", "type": "bool", "default": false}],
//    "defaultState": "idle",                                                 (default: the first state)
//    "states": [{"name": "idle", "clip": "anim/clips/idle"},                 (a clip path or a clip object)
//               {"name": "wait", "length": 0.5, "loop": false},              (no clip: a duration, default 1
//               s)
//               {"name": "run", "clip": "...", "speed": 1, "speedParameter": "runSpeed", "tag": "move",
//                "transitions": [
//                  {"to": "kick", "conditions": [{"parameter": "Shooting"}],
//                   "duration": 0.1, "fixedDuration": true, "offset": 0, "interruptible": false},
//                  {"to": "idle", "exitTime": 0.9, "duration": 0.25}]}],
//    "anyState": [{"to": "exit", "conditions": [{"parameter": "exitTrigger"}], "canTransitionToSelf":
//    false}]}
// Several layers: {"parameters": [...], "layers": [{"name": "Base", "weight": 1, "ikPass": true,
// "defaultState": ..., "states": [...], "anyState": [...]}, ...]}; later layers blend over earlier ones
// by their weight (the first layer always counts fully).
//
// Conditions: {"parameter": p, "mode": m, "threshold": x}; the mode defaults to "if" (trigger set,
// bool true); "ifNot" (bool false); "greater", "less" (float, int); "equals", "notEqual" (int, float).
// A set trigger stays set until a transition that tests it is taken, or it is reset.
// Transitions: "exitTime" (normalized state time; present = the transition waits for it: below 1 on
// a looping state it comes round every loop, otherwise once the state has got that far); "duration"
// of the cross-fade in seconds (or in source-state lengths with "fixedDuration": false); "offset",
// the normalized time the destination starts at; "interruptible": while it runs, transitions from the
// destination state and from any state may cut it short. A transition needs conditions, an exit time
// or both; any-state transitions have no exit time and by default do not restart the current state.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int to = 0;  // state index in the layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    bool fixedDuration = true;
    float offset = 0;
    bool interruptible = false;
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;      // of the name
    int fullPathHash = 0;  // of "<layer name>.<state name>"
    std::string tag;
    std::shared_ptr<const AnimationClip> clip;  // null for a plain duration
    float length = 1;                           // seconds: the clip's length or the given duration
    bool loop = false;
    float speed = 1;
    int speedParameter = -1;  // float parameter multiplying the speed, or -1
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayerDefinition {
    std::string name;
    float weight = 1;
    bool ikPass = true;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;

    int FindState(const std::string& name) const;
    int FindStateByHash(int hash) const;  // the name hash or the full-path hash
};

class AnimatorController {
  public:
    std::string path;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayerDefinition> layers;

    int FindParameter(const std::string& name) const;
    int FindParameterByHash(int hash) const;

    // Loads (and keeps) the controller file at a content path, with the clips it names; throws
    // ContentError naming the file and the entry.
    static std::shared_ptr<const AnimatorController> Load(const std::string& contentPath);
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& j,
                                                              const std::string& file);

  private:
    void Index();
    std::unordered_map<int, int> _parameterByHash;
};

}  // namespace engine
