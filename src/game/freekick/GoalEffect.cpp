/*
 * Runs one goal light at a time. PopGoalEffect clears the old effect, then records the area and
 * the start time; Update tints that light along the curve and switches it off once the curve's end
 * time has passed. The marker has no timer and stays until the next HideAll. Awake has to come
 * first, because it builds the renderer list and the length that Update uses.
 */
#include "game/freekick/GoalEffect.h"

#include "platform/engine/Time.h"
#include "platform/scene/Material.h"
#include "platform/scene/Renderer.h"

void GoalEffect::Awake() {
    if (!_instance) _instance.Reset(this);
    goalAreaRenderer.clear();
    // An empty slot still adds a null renderer, so both lists keep the same indices and Update
    // tints the light it switched on.
    for (auto& obj : goalAreaObj)
        goalAreaRenderer.emplace_back(obj ? obj->GetComponentInChildren<engine::Renderer>(true) : nullptr);
    _animLength = goalEffectColor.EndTime();
}

void GoalEffect::OnEnable() {
    HideAll();
}

void GoalEffect::HideAll() {
    if (goalPosEffect) goalPosEffect->SetActive(false);
    for (size_t i = 1; i < goalAreaObj.size(); ++i)
        if (goalAreaObj[i]) goalAreaObj[i]->SetActive(false);
}

void GoalEffect::PopGoalEffect(GoalArea area, const engine::Vec3& pos) {
    _currentGoalArea = area;
    HideAll();
    if (goalPosEffect && pos != engine::Vec3(0)) {
        engine::Transform* t = goalPosEffect->transform();
        t->SetPosition(pos);
        // The depth is cleared in the parent's frame, so the world position is set first and read
        // back as a local one.
        engine::Vec3 local = t->LocalPosition();
        local.z = 0;  // on the goal line itself, whatever depth the ball was caught at
        t->SetLocalPosition(local);
        goalPosEffect->SetActive(true);
    }
    const auto index = static_cast<size_t>(area);
    if (area != GoalArea::NoHit && index < goalAreaObj.size() && goalAreaObj[index]) {
        _startTime = engine::Time::GameTime();
        goalAreaObj[index]->SetActive(true);
    }
}

void GoalEffect::Update() {
    const auto index = static_cast<size_t>(_currentGoalArea);
    if (_currentGoalArea == GoalArea::NoHit || index >= goalAreaObj.size()) return;
    engine::GameObject* light = goalAreaObj[index].Get();
    if (!light || !light->ActiveSelf()) return;
    const float t = engine::Time::GameTime() - _startTime;
    // With a 1.5 second curve, t = 1.5 still gets a colour and t = 1.6 switches the light off.
    if (t > _animLength) {
        light->SetActive(false);
        return;
    }
    engine::Renderer* r = index < goalAreaRenderer.size() ? goalAreaRenderer[index].Get() : nullptr;
    if (r && r->sharedMaterial())
        r->sharedMaterial()->SetColor("_TintColor",
                                      engine::Lerp(startColor, endColor, goalEffectColor.Evaluate(t)));
}
