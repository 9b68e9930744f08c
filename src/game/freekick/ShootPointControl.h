#pragma once
// Stages each free kick: a fresh ball, the kicker, the keeper and the camera rig at one of the
// shooting positions, the characters dressed for a versus match; and the closing scene after the
// match. It also knows the two points a kick away from the goal aims at and the box the simulated
// opponent aims into.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/TemplateRef.h"

namespace physics {
class SphereCollider;
}

class ShootPointControl : public engine::Component {
  public:
    static ShootPointControl* Instance() { return _instance.Get(); }

    std::vector<engine::Handle<engine::GameObject>> point;           // shooting positions; the match uses 0-2
    std::vector<engine::Handle<engine::GameObject>> keeperPoint;     // keeper position per shooting position
    std::vector<engine::Handle<engine::GameObject>> shootingArea;    // two opposite corners of the AI's box
    std::vector<engine::Handle<engine::GameObject>> backShootPoint;  // targets of a kick away from goal
    engine::TemplateRef ballPref;
    engine::Handle<engine::GameObject> charObj, keeperObj, camObj;
    // Displacements from the shooting position, each along the object's own axes.
    engine::Vec3 ballLocalOffset{0}, charLocalOffset{0}, camLocalOffset{0};
    engine::Vec3 camLocalRotOffset{0};  // Euler degrees, about the rig's own axes
    engine::Vec3 loserLocalOffset{0};   // the character who stands back in the closing scene

    void Awake() override;

    // Stages a kick at point[posnum]; a number outside the list is only remembered.
    void SetPosition(int posnum);
    void RandomSetPoint();
    // The closing scene: everyone at the first shooting position, the keeper standing still.
    void ObjToSetPosition();
    // The position of back shooting point `which` (0 or 1); the origin when the scene has none there.
    engine::Vec3 GetBackShootPoint(int which) const;
    // A point drawn uniformly inside the box of shootingArea.
    engine::Vec3 RadomShootArea() const;
    // Makes the goal net's cloth collide with this ball only; nothing without a net tagged "GoalNet".
    void SetGoalNetWithBallCollider(physics::SphereCollider* collider);

    int CurrentPosNum() const { return _currentPosNum; }
    int CurrentKeeperPosNum() const { return _currentKeeperPosNum; }
    engine::GameObject* Ball() const { return _ball.Get(); }

  private:
    friend void RegisterKickTypes();
    void DressForVersus();

    int _currentPosNum = 0;
    int _currentKeeperPosNum = 0;
    engine::Handle<engine::GameObject> _ball;
    static inline engine::Handle<ShootPointControl> _instance;
};
