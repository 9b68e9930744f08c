#pragma once
// Every fifth kick one side of the goal becomes the time-bonus area: a goal there gives back
// seconds on the clock. The sign sits beside that area with an arrow pointing at it.
#include <vector>

#include "game/match/GameData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class FreekickBonusManager : public engine::Component {
  public:
    static FreekickBonusManager* Instance() { return _instance.Get(); }

    std::vector<engine::Handle<engine::GameObject>> bonusArea;  // one marker per GoalArea value
    engine::Handle<engine::GameObject> bonusAnchor;             // carries the time-bonus sign
    engine::Handle<engine::GameObject> timeBonusMark;           // the sign, turned to the ball
    engine::Handle<engine::GameObject> bonusDirObj;             // the arrow, turned to the area

    void Awake() override;

    // Chooses the area for the kick about to be taken (none most of the time) and shows it.
    void SetBonus();
    void SetBonusMarkToArea(engine::GameObject* mark, GoalArea area);

    // NoHit when this kick has no bonus.
    GoalArea BonusArea() const { return _bonusArea; }

  private:
    GoalArea _bonusArea = GoalArea::NoHit;
    static inline engine::Handle<FreekickBonusManager> _instance;
};
