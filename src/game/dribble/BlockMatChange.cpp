#include "game/dribble/BlockMatChange.h"

#include <algorithm>
#include <limits>

#include "game/match/GameData.h"
#include "platform/engine/Time.h"

void BlockMatChange::Awake() {
    if (!render) render.Reset(GetComponent<engine::Renderer>());
    _animlength = matAnimCurve.EndTime();
}

void BlockMatChange::OnEnable() {
    _animStartTime = 0;
    const int count = static_cast<int>(mat.size());
    if (count > 0) {
        const int k = GameData::currentGameStyle == KvGameStyle::Vs ? GameData::currentLeagueNum
                                                                    : GameData::CurrentStageNum();
        _normal = mat[static_cast<size_t>(((k % count) + count) % count)];
    } else if (!_normal && render) {
        // No skins authored: the renderer's own material is the one a flash returns to.
        _normal = render->sharedMaterial();
    }
    Show(_normal);
}

void BlockMatChange::Show(const engine::MaterialPtr& m) {
    engine::Renderer* r = render.Get();
    if (!r || !m || r->sharedMaterial() == m) return;
    r->SetSharedMaterial(m);
}

void BlockMatChange::StartMatAnim() {
    // 0 means "not flashing", so a hit at the very first instant of the game still flashes.
    _animStartTime = std::max(engine::Time::GameTime(), std::numeric_limits<float>::min());
}

void BlockMatChange::Update() {
    if (_animStartTime <= 0) return;
    const float t = engine::Time::GameTime() - _animStartTime;
    if (t > _animlength) {
        Show(_normal);
        _animStartTime = 0;
        return;
    }
    Show(matAnimCurve.Evaluate(t) > kFlashThreshold && animMat ? animMat : _normal);
}
