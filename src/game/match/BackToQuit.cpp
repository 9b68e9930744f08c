/*
 * Asks the engine on every update and keeps no state, so a back press during a scene load is
 * dropped, not delayed.
 */
#include "game/match/BackToQuit.h"

#include "platform/engine/Engine.h"

void BackToQuit::Update() {
    auto& eng = engine::Engine::Current();
    if (eng.input().BackKeyDown() && !eng.IsLoadingScene()) eng.Quit();
}
