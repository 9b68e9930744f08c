#pragma once
// KvAnimation: steps a number from one value to another over a time, calling back with each step, or
// just waits and calls back. Attached to an object on demand by the Add* starters; sound fades and
// short screen delays use it. Steps run once a frame on the smoothed game frame time, or on real time
// so that they also run while the game is paused.
//
// At most one step is emitted per frame (the surplus time of a frame is dropped), so a slow frame
// rate stretches a count instead of skipping values. The start value is never emitted unless it
// equals the end value; the last emitted value is the end value.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class KvAnimation : public engine::Component {
  public:
    enum class AnimState { wait = 0, play = 1 };
    enum class AnimType { counting = 0, countingFloat = 1, wait = 2 };

    bool dontDestroyAnim = false;  // when false, disabling the object removes the component
    AnimState animState = AnimState::wait;
    AnimType animType = AnimType::counting;
    int64_t fromInt = 0, toInt = 0;
    int64_t stepInt = 0;  // number of steps
    int64_t curStep = 1;  // the next step to emit
    float fromFloat = 0, toFloat = 0;
    float totalDuration = 0;     // seconds for the whole run
    float intervalDuration = 0;  // seconds between two steps
    float curTime = 0;           // seconds since the last step, or since the start of a wait
    std::string formatString;    // carried for the caller
    std::function<void()> OnAnimFinish;
    std::function<void(int64_t)> OnIntervalInt;
    std::function<void(float)> OnIntervalFloat;
    bool isRealTimeAnim = false;
    bool stopAndDestroyObj = false;  // at the end destroy the whole object, not only this component
    float speed = 1;                 // time multiplier
    float realDeltaTime = 0;         // real seconds since the previous frame
    float oldRealTime = 0;

    // Integer count on `obj`. With `overwrite`, a KvAnimation already on the object is reused: its
    // range, callbacks and steps are replaced and it starts again at step 1, keeping its time.
    // `disableDestroy` keeps the component when the object is disabled.
    static engine::Handle<KvAnimation> AddCountAnim(engine::GameObject* obj, int64_t startNum, int64_t endNum,
                                                    int64_t step, float duration, bool overwrite,
                                                    std::function<void(int64_t)> intervalHandler,
                                                    std::function<void()> finishHandler,
                                                    bool isRealTimeAnim = false, bool disableDestroy = false);
    // Float count; keeps the reused component's real-time setting (game time for a new one).
    static engine::Handle<KvAnimation> AddCountFloatAnim(engine::GameObject* obj, float startNum,
                                                         float endNum, int64_t step, float duration,
                                                         bool overwrite,
                                                         std::function<void(float)> intervalHandler,
                                                         std::function<void()> finishHandler,
                                                         bool disableDestroy = false);
    // A wait on `obj`, always as a new component.
    static engine::Handle<KvAnimation> AddWaitAnim(engine::GameObject* obj, float duration,
                                                   std::function<void()> finishHandler,
                                                   bool isRealTimeAnim = false, bool disableDestroy = false);
    // A wait on a new object named "wait" that disappears when the wait ends.
    static engine::Handle<KvAnimation> AddWaitAnim(float duration, std::function<void()> finishHandler,
                                                   bool isRealTimeAnim = false, bool disableDestroy = false);
    // Removes every KvAnimation on the object without calling any finish callback.
    static void Stop(engine::GameObject* obj);

    void Play();
    // Ends the run: calls OnAnimFinish, then removes this component (or its whole object).
    void Stop();
    // Back to step 1 with no time accumulated; counts only.
    void Reset();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    static KvAnimation* Reusable(engine::GameObject* obj);
    // Destroys this component (or its object) without callbacks; safe from inside its own handlers.
    void Remove(bool wholeObject);
    // Emits the current step; false when the handler ended or restarted this run.
    bool Emit();

    bool _removing = false;
    uint64_t _run = 0;  // bumped by every start, so a handler that restarts the count is noticed
};
