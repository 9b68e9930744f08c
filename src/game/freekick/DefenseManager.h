#pragma once
// The defensive wall of single and mission free kicks. From the second kick of a match on, a wall of
// defenders stands part of the way from the ball to the goal, turned to face the ball and shifted
// sideways at random; the number of defenders grows with the kicks taken (a designer's curve). All
// defenders of a scene wear one uniform, drawn when the manager is created, and the keeper wears it
// too. When the kick starts each defender jumps after his own short random delay.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/TemplateRef.h"
#include "platform/scene/AnimationCurve.h"

class DefenseManager : public engine::Component {
  public:
    static DefenseManager* Instance() { return _instance.Get(); }

    static constexpr float kGoalLineZ = 52.6f;
    static constexpr float kJumpDelayMin = 0.25f, kJumpDelayMax = 0.4f;
    static constexpr float kMaxShift = 2;  // sideways shift of the whole wall, in intervals

    engine::TemplateRef defensePrefab;              // one defender
    engine::Handle<engine::GameObject> defenseAnchor;  // parent of the wall; its pose places the wall
    engine::AnimationCurve defenseNumCurve;         // kicks taken -> defenders
    float defenseInterval = 0.65f;
    float distanceFromStrikerRatio = 0.5f;          // 0 at the ball, 1 at the goal

    std::vector<engine::Handle<engine::GameObject>> _defenseObjs;
    std::vector<float> _defenseJumpTime;
    int _defenseNum = 0;
    engine::Vec3 _strikerPos{0};
    bool _isJumpTime = false;
    std::string _uUpName, _uDnName, _socksNname, _shoeName;
    std::string _keeperCharName, _keeperHairName;

    // A second manager removes its own object; the first one draws the scene's uniform.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void SetRandomUniform();
    // face, shirt, shorts, socks, shoes, hair
    std::vector<std::string> GetKeeperOutfit() const;
    void ClearDefense();
    void SetDefense(const engine::Vec3& strikerPos, int shootCount);
    void SetDefensePos();
    void JumpDefense();

  private:
    // Switches off and removes what stands under the anchor; keepWall keeps the defenders this
    // manager made (switched off) for the next wall.
    void DestroyAnchorChildren(bool keepWall);

    std::vector<engine::Handle<engine::GameObject>> _made;  // in the order they were made

    static inline engine::Handle<DefenseManager> _instance;
};
