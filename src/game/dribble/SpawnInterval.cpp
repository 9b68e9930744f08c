/*
 * Runs the rounds as one routine whose id is kept in _rounds. Enabling replaces a routine still
 * under way, disabling stops it, and the routine clears the id at its end, so neither stops one
 * that has already finished.
 */
#include "game/dribble/SpawnInterval.h"

#include "game/core/KvUtilityCollider.h"
#include "game/core/PoolUtility.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"

void SpawnInterval::OnEnable() {
    // An object enabled this early stays idle until it is enabled again.
    if (engine::Time::RealtimeSinceStartup() < kStartupQuiet) return;
    if (_rounds) StopRoutine(_rounds);
    _rounds = StartRoutine(Rounds());
}

void SpawnInterval::OnDisable() {
    if (_rounds) StopRoutine(_rounds);
    _rounds = 0;
}

engine::GameObject* SpawnInterval::SpawnOne() {
    if (spawnEntity.empty()) return nullptr;
    const auto& templ =
        spawnEntity[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spawnEntity.size())))];
    const engine::Vec3 at = KvUtility::getRandomPosFromCollider(spawnArea.Get());
    return PoolUtility::Spawn(spawnPoolName, templ, at, engine::Quat(1, 0, 0, 0));
}

engine::Routine SpawnInterval::Rounds() {
    // Puts the rest of the body after OnEnable has stored the id; with no rounds to run, the body
    // could otherwise clear _rounds too soon.
    co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{startDelay};
    for (int round = 0; round < repeatCount; ++round) {
        for (int i = 0; i < numOfItem; ++i) {
            SpawnOne();
            // Also waits after the last object of a round: with intervalOfSpawn 1 and
            // repeatInterval 5, rounds are 6 seconds apart.
            co_await engine::WaitForSeconds{intervalOfSpawn};
        }
        if (round + 1 < repeatCount) co_await engine::WaitForSeconds{repeatInterval};
    }
    _rounds = 0;
}
