/*
 * Listens to the wind-change event while enabled with the start flag set, and hands each new wind
 * to UpdateUI, which also draws the wind already in force at the moment of enabling.
 */
#include "game/freekick/WindIndicator.h"

#include <cmath>

#include "game/core/NumberFormat.h"
#include "game/match/GameData.h"
#include "game/persistence/StartFlag.h"

void WindIndicator::OnEnable() {
    if (!StartFlag::isStart()) return;
    GameData::OnCurrentWindChange.OnAction(this, &WindIndicator::UpdateUI);
    _subscribed = true;
    UpdateUI(GameData::CurrentWind());
}

void WindIndicator::OnDisable() {
    // Enabling with the start flag clear subscribes nothing, so there is nothing to take back.
    if (!_subscribed) return;
    GameData::OnCurrentWindChange.OffAction(this, &WindIndicator::UpdateUI);
    _subscribed = false;
}

std::string WindIndicator::WindText(float wind) {
    return kv::Format("{0:0.0}<size=18>m/s</size>", std::fabs(wind));
}

void WindIndicator::UpdateUI(float wind) {
    engine::GameObject* shown = anchor.Get();
    if (wind == 0) {
        if (shown) shown->SetActive(false);
        return;
    }
    if (shown) shown->SetActive(true);
    if (engine::GameObject* arrow = windAnimAnchor.Get()) {
        engine::Vec3 scale = arrow->transform()->LocalScale();
        // A wind of 3 sets x to -1, a wind of -3 sets it to 1.
        scale.x = wind > 0 ? -1.f : 1.f;
        arrow->transform()->SetLocalScale(scale);
    }
    // The added 5 keeps a faint wind moving; a wind of -3 plays at 8 frames a second.
    if (auto* anim = WindSeqAnim.Get()) anim->SetFrameSpeed(std::fabs(wind) + 5.f);
    if (auto* text = windText.Get()) text->SetText(WindText(wind));
}
