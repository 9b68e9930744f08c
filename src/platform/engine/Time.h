#pragma once
// The clocks of the current engine, in seconds.
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;            // game time: sum of scaled frame times
    double unscaledTime = 0;    // sum of unscaled frame times
    double realtime = 0;        // real seconds since start-up, as the driver reports them
    double fixedTime = 0;       // game time at the current or last fixed step
    double levelLoadTime = 0;   // game time when the last single scene load finished
    float deltaTime = 0;        // scaled frame time (the fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;  // scaled frame time, smoothed over recent frames
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;  // longest frame the game clock accepts
    double fixedAccumulator = 0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

namespace Time {
float GameTime();
float DeltaTime();
float SmoothDeltaTime();
float UnscaledTime();
float UnscaledDeltaTime();
float RealtimeSinceStartup();
float TimeScale();
void SetTimeScale(float scale);
float FixedDeltaTime();
void SetFixedDeltaTime(float step);
float FixedTime();
float TimeSinceLevelLoad();
int64_t FrameCount();
}  // namespace Time

}  // namespace engine
