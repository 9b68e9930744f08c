/*
 * Runs a floor tile through its cycle of being seen, touched, lost from view and moved ahead.
 * Update advances the stage from the renderer's visibility, while the collision callbacks record
 * whether the ball has reached the tile. Recycle and FieldReset both hide the trigger lines and
 * may then ask the manager for a pattern, and the manager can switch lines on through
 * ShowCollider.
 */
#include "game/dribble/FieldAtVisibleOff.h"

#include <string>

#include "game/dribble/DribbleCameraView.h"
#include "game/dribble/DribbleFieldManager.h"
#include "game/dribble/DribbleScoreCounter.h"
#include "game/match/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr float kFieldLineThickness = 0.1f;  // share of the tile's length a trigger line covers

bool FieldContactIsBall(const physics::Collision& collision) {
    const engine::GameObject* other = collision.gameObject;
    return (other && other->CompareTag("Player")) ||
           (collision.rigidbody && collision.rigidbody->CompareTag("Player"));
}

}  // namespace

void FieldAtVisibleOff::Awake() {
    if (!render) render.Reset(GetComponent<engine::Renderer>());
    _bounds.Take(render.Get());
    // The manager moves each tile into place right after making it and records the position again.
    backupPosition = transform()->Position();
    CreateCollider();
    if (endLineObj) endLineObj->SetActive(false);
}

void FieldAtVisibleOff::Update() {
    if (GameData::gameProgress == KvGameProgress::Result) return;
    const bool visible = _bounds.SeenOn(render.Get());
    switch (stage) {
        case 0:
            if (visible) stage = 1;
            break;
        case 1:
            // Without the touch test, a tile still ahead of the ball could be recycled just
            // because the camera lost it for a while.
            if (!visible && touchPlayer) {
                lastInvisibleTime = engine::Time::GameTime();
                stage = 2;
            }
            break;
        // Coming back into view cancels the countdown, and the next loss starts it afresh. A tile
        // lost at 10 s with a delay of 2 moves at 12 s or later.
        default:
            if (visible)
                stage = 1;
            else if (engine::Time::GameTime() >= lastInvisibleTime + despawnDelay)
                Recycle();
            break;
    }
}

void FieldAtVisibleOff::Recycle() {
    stage = 0;
    touchPlayer = false;
    transform()->Translate(engine::Vec3(0, moveDis, 0), engine::Space::Self);
    // Hidden before the manager is called, so that lines it shows for the new row are not switched
    // off again.
    SetColliderObjs(false);
    if (DribbleFieldManager* manager = parentObj.Get()) manager->CallPattern(id, transform()->Position());
}

void FieldAtVisibleOff::OnDisable() {
    // Contacts do not carry over a disable; the check in OnCollisionExit keeps a late exit from
    // taking the count below zero.
    _ballContacts = 0;
}

void FieldAtVisibleOff::OnCollisionEnter(const physics::Collision& collision) {
    if (!FieldContactIsBall(collision)) return;
    touchPlayer = true;
    ++_ballContacts;
}

void FieldAtVisibleOff::OnCollisionExit(const physics::Collision& collision) {
    if (FieldContactIsBall(collision) && _ballContacts > 0) --_ballContacts;
}

void FieldAtVisibleOff::CreateCollider() {
    // A tile copied from a live one already carries its lines.
    if (!colliderObj.empty()) return;
    engine::Engine& e = engine::Engine::Current();
    const float length = transform()->LocalScale().y;
    const int count = colliderCount > 0 ? colliderCount : 0;
    colliderObj.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* line = e.CreateObject("Collider" + std::to_string(i), gameObject()->GetScene());
        // Switched off before the trigger box is added, so the line cannot score until
        // ShowCollider activates it.
        line->SetActive(false);
        line->SetLayer(gameObject()->Layer());
        engine::Transform* t = line->transform();
        t->SetParent(transform(), false);
        t->SetLocalScale(engine::Vec3(1, 1, kFieldLineThickness * length));
        // Positions are shares of the tile's length: 4 lines sit at 0.5, 0.25, 0 and -0.25. The
        // near edge at -0.5 gets none, so it does not double the far line of the tile behind.
        t->SetLocalPosition(engine::Vec3(0, 0.5f - static_cast<float>(i) / static_cast<float>(count), 0));
        auto* box = line->AddComponent<physics::BoxCollider>();
        box->isTrigger = true;
        line->AddComponent<DribbleScoreCounter>();
        colliderObj.emplace_back(line);
    }
}

void FieldAtVisibleOff::SetColliderObjs(bool b) {
    for (auto& line : colliderObj)
        if (line && line->ActiveSelf() != b) line->SetActive(b);
}

void FieldAtVisibleOff::ShowCollider(int index, int type) {
    if (index < 0 || index >= static_cast<int>(colliderObj.size())) return;
    engine::GameObject* line = colliderObj[static_cast<size_t>(index)].Get();
    if (!line) return;
    // The type is set before the line goes live, so a ball entering at once meets the right kind.
    if (auto* counter = line->GetComponent<DribbleScoreCounter>()) counter->type = type;
    line->SetActive(true);
}

void FieldAtVisibleOff::FieldReset(bool isBlock) {
    stage = 0;
    touchPlayer = _ballContacts > 0;
    transform()->SetPosition(backupPosition);
    if (endLineObj) endLineObj->SetActive(false);
    SetColliderObjs(false);
    // Comes last, because the manager is given the restored position and may show lines that were
    // just hidden.
    if (isBlock)
        if (DribbleFieldManager* manager = parentObj.Get()) manager->CallPattern(id, transform()->Position());
}
