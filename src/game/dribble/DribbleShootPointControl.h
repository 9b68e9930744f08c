#pragma once
// Places the runner of a dribble scene: hidden during the run, shown behind the ball when a run
// begins and for the final shot, and put away again with the shot ball when a new run starts. It
// also holds the two points a downward swipe kicks at in the dribble finish.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class DribbleShootPointControl : public engine::Component {
  public:
    // Where the runner stands for his run-up, from the ball along his own axes.
    static constexpr engine::Vec3 kKickOffset{-0.4f, 0, -0.22f};

    static DribbleShootPointControl* Instance() { return _instance.Get(); }

    engine::Handle<engine::GameObject> charObj;  // the runner
    engine::Handle<engine::GameObject> ballObj;  // the dribble ball
    engine::Vec3 charLocalOffset{0};             // the runner's start offset for the final shot
    std::vector<engine::Handle<engine::GameObject>> backShootPoint;  // aims of a kick away from goal

    // The first one becomes Instance; a later one removes its object.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the runner at the ball in play, moved by `startOffset` along his own axes, with his model
    // pinned at `offset`. A pending delayed hide is called off.
    void ActiveCharacter(engine::Vec3 offset, engine::Vec3 startOffset);
    // Hides the runner now (`delay` 0) or after `delay` game seconds.
    void DeativeCharacter(float delay);
    void ReadyForFreekick();
    // Removes a shot ball, brings the dribble ball back into play and hides the runner.
    void ResetBallAndChar();

    // World positions of the back shooting points that exist.
    std::vector<engine::Vec3> BackShootPoints() const;

  private:
    engine::Routine HideAfter(float delay);
    void SetCharacterShown(bool shown);

    engine::RoutineId _pendingHide = 0;
    bool _placed = false;
    static inline engine::Handle<DribbleShootPointControl> _instance;
};
