#pragma once
// A started run with the shipped catalog and fresh match state, a seeded random stream, and a
// stand-in match controller whose state machine records the events the opponent simulator sends.
#include <string>

#include "game/catalog/CatalogFixture.h"
#include "game/match/BridgeTargets.h"
#include "game/match/GameData.h"
#include "game/versus/FireBaseDBManager.h"
#include "game/versus/VersusTypes.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/fsm/StateGraphRunner.h"
#include "support/TempDir.h"

namespace versustest {

class VersusTest : public testsupport::CatalogTest {
  protected:
    void SetUp() override {
        CatalogTest::SetUp();
        GameData::ResetAll();
        RegisterVersusTypes();
        PassStartFlag();
        LoadShippedCatalog();
        engine::Random::InitState(20261223);
    }
    void TearDown() override {
        CatalogTest::TearDown();
        bridge::ClearTargets();
        GameData::ResetAll();
    }

    FireBaseDBManager* OpenSimulator() {
        return engine::GameObject::Create("FireBaseDBManager")->AddComponent<FireBaseDBManager>();
    }

    // The match machine: "Run" until the first event; a repeated event moves on to "...Twice".
    fsm::StateGraphRunner* OpenMatchMachine() {
        testsupport::TempDir graphs;
        graphs.Write("graphs/recorder.json", R"({"name": "recorder", "start": "Run", "states": {
            "Run": {"transitions": {"WIN": "Won", "GAMEEND": "Ended"}},
            "Won": {"transitions": {"WIN": "WonTwice", "GAMEEND": "Ended"}},
            "Ended": {"transitions": {"WIN": "Won", "GAMEEND": "EndedTwice"}},
            "WonTwice": {}, "EndedTwice": {}}})");
        engine::Resources::SetContentDir(graphs.Path());
        auto* go = engine::GameObject::Create("SubGameControl");
        go->SetActive(false);
        auto* runner = go->AddComponent<fsm::StateGraphRunner>();
        runner->graph = "graphs/recorder";
        go->SetActive(true);
        engine::Resources::SetContentDir("");
        bridge::RegisterSingleton(bridge::kSubGameControlType,
                                  [runner = engine::Handle<fsm::StateGraphRunner>(runner)] {
                                      return static_cast<engine::Component*>(runner.Get());
                                  });
        bridge::RegisterMachineOwner(bridge::kSubGameControlType, [](engine::Component& owner) {
            return dynamic_cast<fsm::StateGraphRunner*>(&owner);
        });
        return runner;
    }
};

}  // namespace versustest
