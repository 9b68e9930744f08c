/*
 * Builds the wall for a kick, places it between ball and goal and times its jumps. SetDefense
 * works out the number of defenders, reuses or makes them under the anchor, dresses them and ends
 * in SetDefensePos. JumpDefense then deals out delays, which Update counts down frame by frame.
 * _made holds the defenders kept for reuse, while _defenseObjs lists those of the current wall, so
 * one defender is often in both. _defenseJumpTime runs parallel to _defenseObjs by index.
 */
#include "game/freekick/DefenseManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/freekick/KeeperOutfit.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/scene/Animator.h"

namespace {

// The number is padded to two digits, so "uUp" with 3 gives "uUp03" and with 10 gives "uUp10". A
// name too long for the buffer is cut short, not written past its end.
std::string ItemName(const char* prefix, int number) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%02d", prefix, number);
    return buf;
}

}  // namespace

void DefenseManager::Awake() {
    if (Instance() && Instance() != this) {
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
    SetRandomUniform();
}

void DefenseManager::OnDestroy() {
    // A rejected second manager also passes through here; the check keeps it from clearing the
    // handle of the first.
    if (Instance() == this) _instance.Reset();
}

void DefenseManager::SetRandomUniform() {
    using engine::Random::Range;
    // One draw serves shirt and shorts so that they match: 4 gives uUp04 and uDn04. Socks and
    // shoes are drawn on their own.
    const int uniform = Range(1, 10);
    _uUpName = ItemName("uUp", uniform);
    _uDnName = ItemName("uDn", uniform);
    _socksNname = ItemName("sc", Range(1, 5));
    _shoeName = ItemName("sh", Range(1, 10));
    _keeperCharName = ItemName("char", Range(1, 8));
    _keeperHairName = ItemName("ha", Range(1, 5));
}

std::vector<std::string> DefenseManager::GetKeeperOutfit() const {
    // The order is the same as in the list SetDefense hands to KeeperOutfit::Dress, so a change to
    // one must be made to both.
    return {_keeperCharName, _uUpName, _uDnName, _socksNname, _shoeName, _keeperHairName};
}

void DefenseManager::DestroyAnchorChildren(bool keepWall) {
    if (!defenseAnchor) return;
    auto& eng = engine::Engine::Current();
    // Detach first so the new wall built in the same frame is the only thing under the anchor.
    std::vector<engine::Transform*> children = defenseAnchor->transform()->Children();
    // The walk goes over a copied list, so detaching children does not disturb it.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::GameObject* child = (*it)->gameObject();
        const auto made = [child](const engine::Handle<engine::GameObject>& h) { return h.Get() == child; };
        // Only defenders found in _made are spared; other objects under the anchor are removed
        // even when the wall is kept.
        if (keepWall && std::find_if(_made.begin(), _made.end(), made) != _made.end()) {
            child->SetActive(false);
            continue;
        }
        (*it)->SetParent(nullptr);
        child->SetActive(false);
        eng.Destroy(child);
    }
    // The made defenders have just been destroyed, so their handles go too and the next wall
    // starts with none to reuse.
    if (!keepWall) _made.clear();
}

void DefenseManager::ClearDefense() {
    _defenseNum = 0;
    _isJumpTime = false;
    _defenseObjs.clear();
    _defenseJumpTime.clear();
    DestroyAnchorChildren(false);
}

void DefenseManager::SetDefense(const engine::Vec3& strikerPos, int shootCount) {
    _isJumpTime = false;
    _defenseObjs.clear();
    _defenseJumpTime.clear();
    // The curve's value is rounded down and held at zero or more: 2.8 gives 2 defenders, -0.5
    // gives none.
    _defenseNum = std::max(0, static_cast<int>(std::floor(defenseNumCurve.Evaluate(static_cast<float>(shootCount)))));
    _strikerPos = strikerPos;
    const bool canBuild = defenseAnchor && defensePrefab.Valid();
    // The defenders of the kick before stand down and line up again for this one, switched off
    // and on (which starts their animators afresh); a defender is made only when the wall grows
    // past the largest one of the match so far.
    DestroyAnchorChildren(canBuild);
    if (!canBuild) {
        _defenseNum = 0;
        return;
    }
    // Handles whose object is gone are dropped first, because the reuse below calls the defender
    // without a null check.
    std::erase_if(_made, [](const engine::Handle<engine::GameObject>& h) { return !h.Get(); });

    for (int i = 0; i < _defenseNum; ++i) {
        engine::GameObject* defender = nullptr;
        // With three defenders made and a wall of five, the first three are reused and two are
        // added. If the next wall needs two, the other three stay switched off.
        if (static_cast<size_t>(i) < _made.size()) {
            defender = _made[static_cast<size_t>(i)].Get();
            defender->SetActive(true);
        } else {
            defender = engine::Content::Instantiate(defensePrefab, defenseAnchor->transform());
            _made.emplace_back(defender);
        }
        // This is the identity rotation, w first, so a reused defender again faces the way the
        // anchor does.
        defender->transform()->SetLocalRotation(engine::Quat(1, 0, 0, 0));
        const std::string face = ItemName("char", engine::Random::Range(1, 8));
        const std::string hair = ItemName("ha", engine::Random::Range(1, 5));
        // Face and hair differ from man to man, while the clothes come from the shared names that
        // the keeper's outfit uses too.
        KeeperOutfit::Dress(*defender, {face, _uUpName, _uDnName, _socksNname, _shoeName, hair});
        _defenseObjs.emplace_back(defender);
    }
    SetDefensePos();
}

void DefenseManager::SetDefensePos() {
    _isJumpTime = false;
    if (!defenseAnchor) return;
    const float ratio = std::clamp(distanceFromStrikerRatio, 0.f, 1.f);
    engine::Transform* anchor = defenseAnchor->transform();
    const engine::Vec3 goal(0, 0, kGoalLineZ);
    // A point on the straight line from ball to goal centre: a ball at z 30 with ratio 0.5 puts
    // the wall at z 41.3.
    const engine::Vec3 pos = _strikerPos + (goal - _strikerPos) * ratio;
    anchor->SetPosition(pos);
    engine::Vec3 toBall = _strikerPos - pos;
    toBall.y = 0;
    // With ratio 0 the wall stands on the ball and there is no direction to face, so the anchor
    // keeps its old rotation.
    if (glm::dot(toBall, toBall) > 1e-12f) anchor->SetRotation(engine::LookRotation(toBall));

    const float r = engine::Random::Range(-kMaxShift, kMaxShift);
    const int n = _defenseNum;
    for (int i = 0; i < static_cast<int>(_defenseObjs.size()); ++i) {
        engine::GameObject* defender = _defenseObjs[static_cast<size_t>(i)].Get();
        if (!defender) continue;
        // The row is centred on the anchor, then shifted as a whole by r intervals. Three
        // defenders at 0.65 stand at 0.65, 0 and -0.65 when r is 0, and at 1.3, 0.65 and 0 when r
        // is 1. A defender that is gone leaves a gap, since i still counts him.
        const float x = defenseInterval * r + defenseInterval * static_cast<float>(n - 1) * 0.5f -
                        defenseInterval * static_cast<float>(i);
        defender->transform()->SetLocalPosition(engine::Vec3(x, 0, 0));
    }
}

void DefenseManager::JumpDefense() {
    if (_defenseObjs.empty()) return;
    // A new call throws away the old delays, so the list again has one entry for each defender of
    // the wall.
    _defenseJumpTime.clear();
    for (size_t i = 0; i < _defenseObjs.size(); ++i)
        _defenseJumpTime.push_back(engine::Random::Range(kJumpDelayMin, kJumpDelayMax));
    _isJumpTime = true;
}

void DefenseManager::Update() {
    if (!_isJumpTime) return;
    const float dt = engine::Time::DeltaTime();
    bool waiting = false;
    for (size_t i = 0; i < _defenseJumpTime.size() && i < _defenseObjs.size(); ++i) {
        const float before = _defenseJumpTime[i];
        _defenseJumpTime[i] -= dt;
        // The trigger belongs to the frame in which the delay drops below zero, so it is set at
        // most once: 0.01 left and a step of 0.016 gives -0.006 and a jump, and the next frame
        // starts below zero already.
        if (before >= 0 && _defenseJumpTime[i] < 0) {
            if (engine::GameObject* defender = _defenseObjs[i].Get())
                if (auto* anim = defender->GetComponentInChildren<engine::Animator>(true))
                    anim->SetTrigger("guardTrigger");
        }
        if (_defenseJumpTime[i] > 0) waiting = true;
    }
    // Once no delay is above zero the flag goes down, and later frames return at the top.
    if (!waiting) _isJumpTime = false;
}
