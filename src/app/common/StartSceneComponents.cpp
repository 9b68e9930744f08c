/*
 * Provides two small components, one printing its lifecycle calls with frame and game time, the
 * other ending the run after a delay, and registers both with their one settable field.
 */
#include "app/common/StartSceneComponents.h"

#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"

namespace app {

void LifecycleLogger::Say(const char* what) {
    std::printf("%s: %s (frame %lld, t=%.2f)\n", (label.empty() ? Name() : label).c_str(), what,
                static_cast<long long>(engine::Time::FrameCount()), engine::Time::GameTime());
}

void LifecycleLogger::Update() {
    // exchange raises the flag and returns its old value, so only the first Update prints.
    if (!std::exchange(_updated, true)) Say("Update");
}
void LifecycleLogger::FixedUpdate() {
    if (!std::exchange(_fixed, true)) Say("FixedUpdate");
}
void LifecycleLogger::LateUpdate() {
    if (!std::exchange(_late, true)) Say("LateUpdate");
}

void QuitAfter::Update() {
    // Once reached the condition stays true, so Quit is repeated on later updates until the run
    // ends.
    if (engine::Time::TimeSinceLevelLoad() >= seconds) engine::Engine::Current().Quit();
}

void RegisterStartSceneTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<LifecycleLogger>("LifecycleLogger").Field("label", &LifecycleLogger::label);
    r.Register<QuitAfter>("QuitAfter").Field("seconds", &QuitAfter::seconds);
}

}  // namespace app
