/*
 * Drives the child by its body's velocity, or by direct translation when it has none, and reverses
 * it at either limit.
 */
#include "game/dribble/PingpongBlockAnim.h"

#include "platform/engine/Time.h"

void PingpongBlockAnim::OnEnable() {
    if (!target) return;
    rd.Reset(target->GetComponent<physics::Rigidbody>());
    target->transform()->SetLocalPosition(engine::Vec3(0));
    dir = isFirstRight ? 1 : -1;
}

void PingpongBlockAnim::FixedUpdate() {
    if (!target) return;
    engine::Transform* t = target->transform();
    const engine::Vec3 velocity = t->Right() * static_cast<float>(dir) * speed;
    if (physics::Rigidbody* body = rd.Get())
        body->SetVelocity(velocity);
    else
        // Without a body the child is moved directly, at the same speed.
        t->Translate(velocity * engine::Time::FixedDeltaTime(), engine::Space::World);
    engine::Vec3 local = t->LocalPosition();
    // Overshoot is cut back to the limit: with maxRange 0.576, a local x of 0.6 becomes 0.576 and
    // the next step moves left.
    if (local.x > maxRange) {
        dir = -1;
        local.x = maxRange;
        t->SetLocalPosition(local);
    } else if (local.x < -maxRange) {
        dir = 1;
        local.x = -maxRange;
        t->SetLocalPosition(local);
    }
}
