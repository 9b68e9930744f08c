#pragma once
// The running side of one animator layer: which state plays, how far it is, and the cross-fade
// under way. It moves time forward, takes transitions and reports passed events to its host; the
// animator owns the parameters and turns the layer's states into a pose.
#include <cstdint>
#include <optional>

#include "platform/scene/AnimationPose.h"
#include "platform/scene/AnimatorController.h"

namespace engine {

struct StatePlayback {
    int state = -1;
    double time = 0;    // seconds of state time since the state's start (keeps growing past the end)
    bool fresh = true;  // not stepped yet: events exactly at `time` still count
};

struct LayerTransition {
    const AnimatorTransition* definition = nullptr;  // null for a cross-fade asked for in code
    StatePlayback next;
    double duration = 0;  // seconds
    double elapsed = 0;
    // Cut short another cross-fade: the source is the pose as it was then, not a playing state.
    bool frozenSource = false;
    bool interruptible = false;
};

class AnimatorLayerHost {
  public:
    virtual ~AnimatorLayerHost() = default;
    virtual bool ConditionsHold(const AnimatorTransition& t) const = 0;
    virtual void ConsumeTriggers(const AnimatorTransition& t) = 0;
    // State seconds per animator second (state speed times its speed parameter).
    virtual double StateSpeed(const AnimatorState& s) const = 0;
    // Calls the receivers of an event; false once the animator stopped under it.
    virtual bool FireEvent(const AnimationEvent& e) = 0;
};

class AnimatorLayer {
  public:
    // Transitions taken in one step at most: a big step may pass through a few short states, but
    // a loop of instant transitions must not hang the frame.
    static constexpr int kMaxTransitionsPerStep = 8;

    explicit AnimatorLayer(const AnimatorLayerDefinition& definition);

    // The default state from its start, no cross-fade.
    void Reset();
    // Jumps to a state at `time` seconds into it, dropping any cross-fade.
    void Play(int state, double time);
    // Fades to a state over `duration` seconds, the destination starting `time` seconds in.
    void CrossFade(int state, double duration, double time, bool interruptible = false);
    void Step(double dt, AnimatorLayerHost& host);

    const AnimatorLayerDefinition& Definition() const { return *_def; }
    const StatePlayback& Current() const { return _current; }
    const std::optional<LayerTransition>& Transition() const { return _transition; }
    // The destination's share of the pose, 0 to 1; 0 outside a cross-fade.
    float TransitionWeight() const;
    // Changes whenever the playing state changes; a step stops when an event handler changed it.
    uint64_t Serial() const { return _serial; }
    // The state the last step left without a fade, where it stopped: its final pose still counts
    // for what the next state does not animate (a pop-in ends at full size, not a frame short).
    const std::optional<StatePlayback>& LeftInStep() const { return _left; }

    float weight = 1;
    // Set when a cross-fade begins: the animator then takes the pose of that moment as the value of
    // whatever only one side animates.
    bool snapshotPending = false;
    AnimationPose snapshot;
    uint64_t snapshotSerial = 0;  // counts the snapshots taken, so a binding to one can tell it is old

  private:
    bool Advance(double step, AnimatorLayerHost& host);
    void Collect(StatePlayback& p, double step, AnimatorLayerHost& host,
                 std::vector<std::pair<const AnimationClip*, EventHit>>& hits);
    const AnimatorTransition* FindConditionTransition(const AnimatorLayerHost& host) const;
    const AnimatorTransition* FindExitTransition(const AnimatorLayerHost& host, double remaining,
                                                 double& wait) const;
    void Take(const AnimatorTransition& t, AnimatorLayerHost& host);

    const AnimatorLayerDefinition* _def;
    StatePlayback _current;
    std::optional<LayerTransition> _transition;
    std::optional<StatePlayback> _left;
    uint64_t _serial = 0;
};

}  // namespace engine
