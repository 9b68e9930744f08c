/*
 * Looks up the objects of the running match and returns their places as plain values. The ball and
 * the keeper come from GameData's handles, the goal, the target and the wall from searches of the
 * current scene. Nothing is cached, so each call reflects the scene as it is then. What is absent
 * shows as nullopt, an empty string or a wall of size 0.
 */
#include "app/common/MatchProbe.h"

#include <cmath>

#include "game/match/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/scene/Animator.h"

namespace app::probe {

namespace {

// An inactive object counts as absent, so callers have one null test to make.
engine::GameObject* Live(engine::Handle<engine::GameObject>& h) {
    engine::GameObject* o = h.Get();
    return o && o->ActiveInHierarchy() ? o : nullptr;
}

}  // namespace

std::optional<engine::Vec3> BallPosition() {
    engine::GameObject* ball = Live(GameData::ballObj);
    if (!ball) return std::nullopt;
    return ball->transform()->Position();
}

float GoalLineZ() {
    // The goal trigger stands just behind the line.
    for (engine::GameObject* g : engine::Engine::Current().FindGameObjectsWithTag("Goalin"))
        if (g->ActiveInHierarchy()) {
            // A trigger at z 52.7 gives a line at 52.6.
            const float z = g->transform()->Position().z - 0.1f;
            // Within a thousandth the constant itself is returned, which removes float noise; a
            // goal standing elsewhere keeps its measured value.
            return std::fabs(z - kGoalLineZ) < 1e-3f ? kGoalLineZ : z;
        }
    return kGoalLineZ;
}

// Keeps the same 0.11 gap in front of whichever goal is active: a line at 100 gives 99.89.
float AimSurfaceZ() { return GoalLineZ() - (kGoalLineZ - kAimSurfaceZ); }

std::optional<engine::Vec3> KeeperPosition() {
    engine::GameObject* keeper = Live(GameData::keeperObj);
    if (!keeper) return std::nullopt;
    return keeper->transform()->Position();
}

std::optional<engine::Vec3> KeeperChest() {
    auto p = KeeperPosition();
    if (!p) return std::nullopt;
    return *p + engine::Vec3(0, 1.15f, 0);
}

std::string KeeperAnimState() {
    engine::GameObject* keeper = Live(GameData::keeperObj);
    if (!keeper) return "";
    auto* anim = keeper->GetComponent<engine::Animator>();
    return anim ? anim->GetCurrentStateInfo().name : std::string();
}

std::optional<TargetView> Target() {
    engine::GameObject* t = engine::Engine::Current().Find("Goal/TargetFrame/Target");
    if (!t || !t->ActiveInHierarchy()) return std::nullopt;
    TargetView v;
    v.centre = t->transform()->Position();
    // A local x scale of 1.2 gives a radius of 0.6.
    v.radius = t->transform()->LocalScale().x / 2;
    return v;
}

WallView Wall() {
    WallView w;
    engine::GameObject* anchor = engine::Engine::Current().Find("DefenseAnchor");
    // The default view has size 0, which callers must test before using the centre.
    if (!anchor) return w;
    // The defenders stand shifted sideways from the anchor: the middle is theirs.
    engine::Vec3 sum(0);
    for (engine::Transform* child : anchor->transform()->Children()) {
        // A defender due for destruction may still be among the children and would pull the
        // average off.
        if (!child->gameObject()->ActiveInHierarchy() || child->gameObject()->DestroyRequested()) continue;
        ++w.size;
        sum += child->Position();
    }
    // The size test also guards the division.
    if (w.size > 0) w.centre = sum / static_cast<float>(w.size) + engine::Vec3(0, 1.0f, 0);
    return w;
}

}  // namespace app::probe
