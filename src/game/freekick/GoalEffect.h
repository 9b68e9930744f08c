#pragma once
// Lights the part of the goal that was scored, fading its colour along a curve, and marks the point
// where the ball crossed the line.
#include <vector>

#include "game/match/GameData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/scene/AnimationCurve.h"

namespace engine {
class Renderer;
}

class GoalEffect : public engine::Component {
  public:
    static GoalEffect* Instance() { return _instance.Get(); }

    std::vector<engine::Handle<engine::GameObject>> goalAreaObj;  // one light per GoalArea; [0] unused
    engine::AnimationCurve goalEffectColor;                       // seconds -> blend 0..1
    engine::Color startColor = engine::Color::White();
    engine::Color endColor = engine::Color::Clear();
    engine::Handle<engine::GameObject> goalPosEffect;  // crossing-point marker

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Shows the light of `area` (none for NoHit) and the marker at `pos` (none for the zero vector).
    void PopGoalEffect(GoalArea area, const engine::Vec3& pos);

    GoalArea CurrentGoalArea() const { return _currentGoalArea; }
    float AnimLength() const { return _animLength; }

  private:
    void HideAll();

    std::vector<engine::Handle<engine::Renderer>> goalAreaRenderer;  // of goalAreaObj, same index
    float _startTime = 0;
    GoalArea _currentGoalArea = GoalArea::NoHit;
    float _animLength = 0;
    static inline engine::Handle<GoalEffect> _instance;
};
