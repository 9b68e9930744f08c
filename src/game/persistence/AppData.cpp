#include "game/persistence/AppData.h"

#include <cmath>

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

const LocalData* AppData::GetLocalData(const std::string& localCode) const {
    for (const LocalData& d : localData)
        if (d.localCode == localCode) return &d;
    return nullptr;
}

int AppData::GetRequireExpForLevel(int targetLevel) {
    // A geometric curve: each level needs about 1.58 times the one before, as the difference of the
    // running totals c * (a^(L+1) - 1) and c * (a^L - 1). The game was balanced on exactly this
    // arithmetic, single precision rounded half to even; doubles would move some levels by a point.
    constexpr float a = 1.58335f;
    constexpr float c = 342.84735f;
    const float upper =
        static_cast<float>(std::pow(static_cast<double>(a), static_cast<double>(targetLevel + 1)));
    const float lower =
        static_cast<float>(std::pow(static_cast<double>(a), static_cast<double>(targetLevel)));
    const float need = c * (upper - 1.f) - c * (lower - 1.f);
    return static_cast<int>(std::nearbyint(need));  // the default rounding mode is half to even
}
