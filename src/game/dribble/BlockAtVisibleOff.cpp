/*
 * Runs a small state machine on the renderer's visibility: not yet seen, in view, and out of view
 * with the delay running. Coming back into view during the delay cancels the despawn. OnEnable
 * starts the cycle afresh.
 */
#include "game/dribble/BlockAtVisibleOff.h"

#include "game/core/PoolUtility.h"
#include "game/dribble/DribbleCameraView.h"
#include "platform/engine/Time.h"

void BlockAtVisibleOff::Awake() {
    tf.Reset(gameObject());
    if (!render) render.Reset(GetComponent<engine::Renderer>());
}

void BlockAtVisibleOff::OnEnable() {
    _bounds.Take(render.Get());
    stage = 0;
    lastInvisibleTime = engine::Time::GameTime();
}

void BlockAtVisibleOff::Update() {
    const bool visible = _bounds.SeenOn(render.Get());
    switch (stage) {
        case 0:
            if (visible) stage = 1;
            break;
        case 1:
            if (!visible) {
                lastInvisibleTime = engine::Time::GameTime();
                // The delay is tested only in stage 2, so even with despawnDelay 0 the block stays
                // until the next Update.
                stage = 2;
            }
            break;
        default:
            if (visible) {
                stage = 1;
            } else if (engine::Time::GameTime() >= lastInvisibleTime + despawnDelay) {
                stage = 0;
                lastInvisibleTime = 0;
                PoolUtility::Despawn(poolName, gameObject());
            }
            break;
    }
}
