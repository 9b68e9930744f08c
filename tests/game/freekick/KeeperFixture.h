#pragma once
// A fresh engine with the match state cleared, and small builders for the keeper's tests.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "game/match/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AnimatorController.h"
#include "support/EngineFixture.h"

namespace keepertest {

class KeeperTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameData::ResetAll();
        engine::Random::InitState(1234);
    }
    void TearDown() override {
        GameData::ResetAll();
        EngineTest::TearDown();
    }
    // An animator whose states are the given names, each a plain second.
    static engine::Animator* AddAnimator(engine::GameObject* go, const std::vector<std::string>& states,
                                         const nlohmann::json& parameters = nlohmann::json::array()) {
        nlohmann::json j;
        j["parameters"] = parameters;
        j["states"] = nlohmann::json::array();
        for (const auto& s : states) j["states"].push_back({{"name", s}, {"length", 1}, {"loop", true}});
        auto* a = go->AddComponent<engine::Animator>();
        a->SetController(engine::AnimatorController::FromJson(j, "test-controller.json"));
        return a;
    }
    static std::string StateOf(const engine::Animator* a) {
        const auto next = a->GetNextStateInfo();
        return next.name.empty() ? a->GetCurrentStateInfo().name : next.name;
    }
};

}  // namespace keepertest
