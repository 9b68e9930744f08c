/*
 * Places the ball, kicker, keeper and camera at a numbered shooting point, and arranges them again
 * for the closing scene. SetPosition is the main path: it replaces the ball, publishes the ball
 * and both characters through GameData, and dresses them last in a versus match. The ball comes
 * before the keeper because PlayerKeeperControl::SetPosition turns him towards GameData::ballObj.
 * Each object is placed and turned before its offset is applied, since the offsets run along its
 * own axes.
 */
#include "game/freekick/ShootPointControl.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/core/PrefabProvider.h"
#include "game/freekick/NamedCalls.h"
#include "game/freekick/PlayerKeeperControl.h"
#include "game/match/GameData.h"
#include "game/outfit/BallOutfit.h"
#include "game/outfit/CharOutfit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"

namespace {
constexpr int kMatchPositions = 3;

// Gives null for an index outside the list as well as for an empty handle, so callers test one
// pointer. The sign is checked before the cast, which would turn -1 into a huge index.
engine::GameObject* At(const std::vector<engine::Handle<engine::GameObject>>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].Get() : nullptr;
}

void PlaceAt(engine::GameObject* obj, const engine::GameObject* where) {
    obj->transform()->SetPosition(where->transform()->Position());
    obj->transform()->SetRotation(where->transform()->Rotation());
}
}  // namespace

void ShootPointControl::Awake() {
    // The first component to awake becomes the instance; a later one does not replace it while the
    // handle is set.
    if (!_instance) _instance.Reset(this);
    // Nobody stands on the pitch until the first kick is staged.
    if (charObj) charObj->SetActive(false);
    if (keeperObj) keeperObj->SetActive(false);
}

void ShootPointControl::SetPosition(int posnum) {
    // Stored before the check, so CurrentPosNum follows every request, while the keeper's number
    // changes only when the shooting point exists.
    _currentPosNum = posnum;
    engine::GameObject* where = At(point, posnum);
    if (!where) return;
    _currentKeeperPosNum = posnum;

    // Every kick gets a ball of its own, so nothing of the last flight carries over. The old one
    // leaves the world at once: it must not report a late trigger for the new kick.
    if (_ball) {
        _ball->SetActive(false);
        engine::Engine::Current().Destroy(_ball.Get());
    }
    _ball.Reset(PrefabProvider::InstancePrefab(ballPref, where->transform()->Position(),
                                               where->transform()->Rotation()));
    if (_ball) {
        GameData::ballObj = _ball;
        _ball->transform()->Translate(ballLocalOffset, engine::Space::Self);
        // The net has to be told for every kick, as the collider it was given before belonged to
        // the ball just destroyed.
        SetGoalNetWithBallCollider(_ball->GetComponentInChildren<physics::SphereCollider>(true));
    }

    if (charObj) {
        charObj->SetActive(true);
        PlaceAt(charObj.Get(), where);
        charObj->transform()->Translate(charLocalOffset, engine::Space::Self);
        GameData::playerObj = charObj;
    }
    if (keeperObj) {
        GameData::keeperObj = keeperObj;
        keeperObj->SetActive(true);
        if (engine::GameObject* kp = At(keeperPoint, posnum)) {
            const engine::Vec3 p = kp->transform()->Position();
            // The keeper's own method is preferred because his Update pins him to startPosition
            // while he stands; setting only the transform would be undone.
            if (auto* control = keeperObj->GetComponent<PlayerKeeperControl>())
                control->SetPosition(p);
            else
                keeperObj->transform()->SetPosition(p);
        }
    }
    if (camObj) {
        PlaceAt(camObj.Get(), where);
        camObj->transform()->Translate(camLocalOffset, engine::Space::Self);
        // Turning comes after moving, otherwise camLocalRotOffset would also change the direction
        // in which camLocalOffset is applied.
        camObj->transform()->Rotate(camLocalRotOffset, engine::Space::Self);
    }
    if (GameData::currentGameStyle == KvGameStyle::Vs) DressForVersus();
}

void ShootPointControl::DressForVersus() {
    // The user's character wears the user's outfit whichever place it takes, and the ball is
    // always the kicker's.
    const bool userKeeps = GameData::isKeeperPlay;
    auto dress = [](engine::GameObject* obj, bool asOpponent) {
        if (!obj) return;
        if (auto* outfit = obj->GetComponentInChildren<CharOutfit>(true)) {
            outfit->isVSPlayer = asOpponent;
            outfit->UpdateOutfit();
        }
    };
    // When the user kicks, userKeeps is false: the kicker and ball get false and the keeper true.
    // When the user keeps, all three flags swap.
    dress(charObj.Get(), userKeeps);
    dress(keeperObj.Get(), !userKeeps);
    if (_ball)
        if (auto* outfit = _ball->GetComponentInChildren<BallOutfit>(true)) {
            outfit->isVSPlayer = userKeeps;
            outfit->UpdateOutfit();
        }
}

void ShootPointControl::RandomSetPoint() {
    SetPosition(engine::Random::Range(0, kMatchPositions));
}

void ShootPointControl::ObjToSetPosition() {
    engine::GameObject* where = At(point, 0);
    if (!where) return;
    if (camObj) {
        PlaceAt(camObj.Get(), where);
        camObj->transform()->Translate(camLocalOffset, engine::Space::Self);
        camObj->transform()->Rotate(camLocalRotOffset, engine::Space::Self);
    }
    if (charObj) PlaceAt(charObj.Get(), where);
    if (keeperObj) {
        PlaceAt(keeperObj.Get(), where);
        // The frozen state has no case in the keeper's Update, so he stays where this scene puts
        // him; a standing keeper would be pulled back to startPosition.
        if (auto* control = keeperObj->GetComponent<PlayerKeeperControl>())
            control->animType = PlayerKeeperControl::kFrozen;
    }
    const bool userKeeps = GameData::currentGameStyle == KvGameStyle::Vs && GameData::isKeeperPlay;
    // Both characters are at the same point by now, and the two offsets set them apart. The front
    // place goes to the keeper if the user kept goal in a versus match, otherwise to the kicker.
    engine::GameObject* front = userKeeps ? keeperObj.Get() : charObj.Get();
    engine::GameObject* back = userKeeps ? charObj.Get() : keeperObj.Get();
    if (front) front->transform()->Translate(charLocalOffset, engine::Space::Self);
    if (back) back->transform()->Translate(loserLocalOffset, engine::Space::Self);
}

engine::Vec3 ShootPointControl::GetBackShootPoint(int which) const {
    const engine::GameObject* p = At(backShootPoint, which);
    return p ? p->transform()->Position() : engine::Vec3(0);
}

engine::Vec3 ShootPointControl::RadomShootArea() const {
    const engine::GameObject* a = At(shootingArea, 0);
    const engine::GameObject* b = At(shootingArea, 1);
    // With one corner missing the other is the answer; with neither it is the origin.
    if (!a || !b) return a ? a->transform()->Position() : b ? b->transform()->Position() : engine::Vec3(0);
    const engine::Vec3 p = a->transform()->Position(), q = b->transform()->Position();
    engine::Vec3 out;
    // Each axis is drawn separately and its ends are sorted first, so the corners may be listed in
    // either order: x values 3 and -3 give the range -3 to 3.
    for (int i = 0; i < 3; ++i) out[i] = engine::Random::Range(std::min(p[i], q[i]), std::max(p[i], q[i]));
    return out;
}

void ShootPointControl::SetGoalNetWithBallCollider(physics::SphereCollider* collider) {
    engine::GameObject* net = engine::Engine::Current().FindWithTag("GoalNet");
    // The cloth gets the collider's game object, not the collider. The result of the call is
    // ignored, so a net without such a component or method is left as it is.
    if (!net || !collider) return;
    // The net's cloth is told its one collider by name, so the net may come from whichever
    // library simulates cloth.
    kick::CallNamed(net, "Cloth", "SetSphereColliders", {engine::Value(collider->gameObject())});
}
