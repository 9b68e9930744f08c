#include "game/match/JumpTo0Scene.h"

#include "game/persistence/StartFlag.h"
#include "platform/engine/Engine.h"

void JumpTo0Scene::Awake() {
    if (StartFlag::isStart()) return;
    auto& eng = engine::Engine::Current();
    if (eng.SceneList().empty()) return;
    // Queued rather than at once: this runs while the scene that holds it is still being built.
    eng.LoadSceneAsync(eng.SceneList().front().first);
}
