#pragma once
// A started run with a completed profile, the kick types registered and a stand-in match controller
// whose state machine records every event the kick pieces send it. Content is read from a scratch
// folder (templates and the recording graph) once the shipped catalog and profile are in.
#include <string>
#include <vector>

#include "game/freekick/KickTypes.h"
#include "game/match/BridgeTargets.h"
#include "game/match/DataClassFixture.h"
#include "platform/engine/Resources.h"
#include "platform/fsm/StateGraphRunner.h"
#include "platform/fsm/StateMachine.h"
#include "support/TempDir.h"

namespace testsupport {

class MatchControllerStandIn : public engine::Component {};

class KickTest : public DataClassTest {
  protected:
    void SetUp() override {
        DataClassTest::SetUp();
        owner = StartedOwner();
        RegisterKickTypes();
        fsm::RegisterFsmTypes();
        bridge::ClearTargets();
        shipped = engine::Resources::ContentDir();
        content.Write("graphs/match.json", R"({"name": "match", "start": "Listen", "states": {"Listen": {
            "transitions": {"SHOOT": "Listen", "GOALIN": "Listen", "NOGOAL": "Listen", "FENCE": "Listen"}}}})");
        engine::Resources::SetContentDir(content.Path());
        engine::Resources::ClearCache();
    }
    void TearDown() override {
        bridge::ClearTargets();
        engine::Resources::SetContentDir(shipped);
        engine::Resources::ClearCache();
        DataClassTest::TearDown();
    }

    // The match controller: from now on the events sent to the match machine land in `events`.
    void OpenMatchMachine() {
        engine->BeginBatch();
        engine::GameObject* obj = engine::GameObject::Create("SubGameControl");
        auto* standIn = obj->AddComponent<MatchControllerStandIn>();
        obj->AddComponent<fsm::StateGraphRunner>()->graph = "graphs/match";
        engine->EndBatch();
        engine::Handle<MatchControllerStandIn> handle(standIn);
        bridge::RegisterSingleton(bridge::kSubGameControlType, [handle] { return handle.Get(); });
        bridge::RegisterMachineOwner(bridge::kSubGameControlType, [](engine::Component& c) {
            return c.GetComponent<fsm::StateGraphRunner>();
        });
        obj->GetComponent<fsm::StateGraphRunner>()->Machine()->SetStateChangeListener(
            [this](const fsm::StateChange& change) {
                if (!change.event.empty()) events.emplace_back(change.event);
            });
    }
    UserData& Profile() { return *owner->userData; }

    DataClass* owner = nullptr;
    TempDir content;
    std::string shipped;
    std::vector<std::string> events;
};

}  // namespace testsupport
