/*
 * Keeps one process-wide pointer to the installed hooks, null until set.
 */
#include "game/persistence/SettingHooks.h"

namespace {
SettingHooks* g_hooks = nullptr;
}

void SetSettingHooks(SettingHooks* hooks) {
    g_hooks = hooks;
}
SettingHooks* GetSettingHooks() {
    return g_hooks;
}
