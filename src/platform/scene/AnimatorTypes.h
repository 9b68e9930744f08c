#pragma once
// Small value types the animator hands out and takes.
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/FieldCodecFwd.h"

namespace engine {

// Which clock drives an animation: game time (stops with the time scale) or real time (screens
// that animate while the game is paused).
enum class AnimatorUpdateMode { Normal, UnscaledTime };

template <>
struct EnumNames<AnimatorUpdateMode> {
    static const std::vector<std::pair<std::string, AnimatorUpdateMode>>* Get() {
        static const std::vector<std::pair<std::string, AnimatorUpdateMode>> names = {
            {"Normal", AnimatorUpdateMode::Normal},
            {"UnscaledTime", AnimatorUpdateMode::UnscaledTime},
            {"normal", AnimatorUpdateMode::Normal},
            {"unscaledTime", AnimatorUpdateMode::UnscaledTime}};
        return &names;
    }
};

// Hands and feet that inverse kinematics can reach with.
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

struct AnimatorStateInfo {
    std::string name;      // "" when there is no state (no controller, or no cross-fade for "next")
    std::string fullPath;  // "<layer name>.<state name>"
    int shortNameHash = 0;
    int fullPathHash = 0;
    std::string tag;
    float normalizedTime = 0;  // state time / length; the whole part counts finished loops
    float length = 0;          // seconds
    float speed = 1;           // state speed with its speed parameter
    bool loop = false;

    bool IsName(const std::string& n) const { return !name.empty() && (n == name || n == fullPath); }
    bool IsTag(const std::string& t) const { return !name.empty() && t == tag; }
};

struct AnimatorTransitionInfo {
    float normalizedTime = 0;  // share of the cross-fade done, 0 to 1
    float duration = 0;        // seconds
    bool scripted = false;     // asked for by CrossFade rather than taken by the graph
};

}  // namespace engine
