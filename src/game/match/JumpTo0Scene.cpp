#include "game/match/JumpTo0Scene.h"

#include "game/persistence/StartFlag.h"
#include "platform/engine/Engine.h"

void JumpTo0Scene::Awake() {
    if (!StartFlag::isStart()) engine::Engine::Current().LoadScene(0);
}
