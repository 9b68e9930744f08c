#pragma once
// A fresh engine per test with helpers to place bodies and colliders and to run fixed steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace physicstest {

constexpr float kStep = 0.02f;

// Writes every callback it receives to the shared test log as "<object>: <event> <other object>".
class Recorder : public engine::Component, public physics::CollisionListener {
public:
    void OnTriggerEnter(physics::Collider& other) override { Add("trigger-enter", other.gameObject()); }
    void OnTriggerExit(physics::Collider& other) override { Add("trigger-exit", other.gameObject()); }
    void OnCollisionEnter(const physics::Collision& c) override {
        Add("collision-enter", c.gameObject);
        enters.push_back(c);
    }
    void OnCollisionExit(const physics::Collision& c) override { Add("collision-exit", c.gameObject); }
    std::vector<physics::Collision> enters;

private:
    void Add(const std::string& what, engine::GameObject* other) {
        testsupport::Log().push_back(Name() + ": " + what + " " + other->Name());
    }
};

class PhysicsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        physics::RegisterPhysicsTypes();
    }
    // Runs n fixed steps (one per frame).
    void Steps(int n) { Frames(n, kStep); }

    engine::GameObject* Object(const std::string& name, const engine::Vec3& pos) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        return go;
    }
    physics::Rigidbody* Ball(const std::string& name, const engine::Vec3& pos, float radius = 0.5f) {
        auto* go = Object(name, pos);
        go->AddComponent<physics::SphereCollider>()->radius = radius;
        return go->AddComponent<physics::Rigidbody>();
    }
    physics::BoxCollider* Box(const std::string& name, const engine::Vec3& pos, const engine::Vec3& size) {
        auto* box = Object(name, pos)->AddComponent<physics::BoxCollider>();
        box->size = size;
        return box;
    }
    // A static floor whose top face is at y = 0.
    physics::BoxCollider* Ground() { return Box("Ground", {0, -0.5f, 0}, {40, 1, 40}); }
};

}  // namespace physicstest
