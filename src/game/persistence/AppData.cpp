/*
 * Keeps one live AppData: a duplicate returns before touching _instance, and the check in
 * OnDestroy stops its removal from clearing the first one's handle.
 */
#include "game/persistence/AppData.h"

#include "game/persistence/ExperienceCurve.h"
#include "platform/engine/Engine.h"

void AppData::Awake() {
    if (Instance()) {
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
}

void AppData::OnDestroy() {
    if (Instance() == this) _instance.Reset();
}

// The pointer leads into localData, so changing that vector can invalidate it.
const LocalData* AppData::GetLocalData(const std::string& localCode) const {
    for (const LocalData& d : localData)
        if (d.localCode == localCode) return &d;
    return nullptr;
}

int AppData::GetRequireExpForLevel(int targetLevel) {
    return ExperienceCurve::PlayerRequireExpForLevel(targetLevel);
}
