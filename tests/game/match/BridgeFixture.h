#pragma once
// Graphs with the bridge actions, run on their own machine: every action a machine makes is kept so
// a test can read an action's error text or ask it for its validation. A stand-in component plays
// the singletons that this library does not build; the target directory is pointed at it.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/match/BridgeActions.h"
#include "game/match/BridgeMethodCall.h"
#include "game/match/BridgeTargets.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/BuiltinActions.h"
#include "platform/fsm/GraphLoader.h"
#include "platform/fsm/StateMachine.h"
#include "support/EngineFixture.h"

namespace testsupport {

// A singleton with a few methods of each shape, counting its calls.
class BridgeStandIn : public engine::Component {
  public:
    int calls = 0;
    int lastArg = 0;
    int answer = 0;
    bool flag = false;

    void Bump() { ++calls; }
    int Answer() {
        ++calls;
        return answer;
    }
    bool Flag() {
        ++calls;
        return flag;
    }
    int Sum(int a, int b) {
        ++calls;
        lastArg = a;
        return a + b;
    }
    float Half(float x) {
        ++calls;
        return x / 2;
    }
    std::string Greeting(const std::string& who) { return "hello " + who; }
    // As the scene cover.
    bool coverOn = false;
    void TurnOn() { coverOn = true; }
    void TurnOff() { coverOn = false; }

    static void Register() {
        engine::TypeRegistry::Instance()
            .Register<BridgeStandIn>("BridgeStandIn")
            .Method("Bump", &BridgeStandIn::Bump)
            .Method("Answer", &BridgeStandIn::Answer)
            .Method("Flag", &BridgeStandIn::Flag)
            .Method("Sum", &BridgeStandIn::Sum)
            .Method("Half", &BridgeStandIn::Half)
            .Method("Greeting", &BridgeStandIn::Greeting)
            .Method("TurnOn", &BridgeStandIn::TurnOn)
            .Method("TurnOff", &BridgeStandIn::TurnOff);
    }
};

// The graph side of the bridge tests, mixed into fixtures with or without the profile owner.
class BridgeGraphs {
  protected:
    void SetUpBridge() {
        BridgeStandIn::Register();
        bridge::ClearTargets();
        fsm::ActionRegistry plain;
        fsm::RegisterBuiltinActions(plain);
        RegisterBridgeActions(plain);
        for (const std::string& name : plain.Names()) {
            fsm::ActionType type = *plain.Find(name);
            type.create = [this, inner = type.create](const fsm::ParamSet& params) {
                std::unique_ptr<fsm::Action> action = inner(params);
                made.push_back(action.get());
                return action;
            };
            registry.Register(std::move(type));
        }
    }
    void TearDownBridge() {
        if (machine && machine->IsRunning()) machine->Stop();
        machine.reset();
        bridge::ClearTargets();
        RegisterBridgeActions();
    }

    // Points the directory's `typeName` at a new stand-in on its own object.
    BridgeStandIn* StandIn(const std::string& typeName) {
        auto* s = engine::GameObject::Create(typeName)->AddComponent<BridgeStandIn>();
        engine::Handle<BridgeStandIn> handle(s);
        bridge::RegisterSingleton(typeName, [handle] { return handle.Get(); });
        return s;
    }

    // Loads `json` and makes a machine of it; throws (failing the test) when it does not load.
    fsm::StateMachine& Load(const std::string& json) {
        fsm::GraphLoadResult r = fsm::LoadGraphString(json, registry, "test");
        if (!r) throw std::runtime_error("graph did not load: " + r.ErrorText());
        graph = r.graph;
        made.clear();
        machine = std::make_unique<fsm::StateMachine>(graph);
        machine->SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
        return *machine;
    }
    // A graph whose state "Call" runs one action of `type` with `params` (a JSON object), moving to
    // "Done" when it finishes; `variables` and `extraStates` are spliced in as written.
    fsm::StateMachine& LoadOne(const std::string& type, const std::string& params,
                               const std::string& variables = "", const std::string& transitions = "",
                               const std::string& extraStates = "") {
        return Load(R"({"name": "bridge", "variables": {)" + variables + R"(}, "start": "Call", "states": {
            "Call": {"actions": [{"type": ")" +
                    type + R"(", "params": )" + params + R"(}],
                     "transitions": {"FINISHED": "Done", "LEAVE": "Done")" +
                    (transitions.empty() ? "" : ", " + transitions) + R"(}},
            "Done": {"transitions": {"AGAIN": "Call"}})" +
                    (extraStates.empty() ? "" : ", " + extraStates) + "}}");
    }

    // The n-th bridge method call the machine made (graph order).
    bridge::BridgeMethodCall& Call(size_t n = 0) {
        size_t seen = 0;
        for (fsm::Action* a : made)
            if (auto* c = dynamic_cast<bridge::BridgeMethodCall*>(a); c && seen++ == n) return *c;
        throw std::runtime_error("no such method call action");
    }

    fsm::ActionRegistry registry;
    std::vector<fsm::Action*> made;
    std::shared_ptr<const fsm::Graph> graph;
    std::unique_ptr<fsm::StateMachine> machine;
    std::vector<std::string> logged;
};

class BridgeTest : public EngineTest, public BridgeGraphs {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetUpBridge();
    }
    void TearDown() override {
        TearDownBridge();
        EngineTest::TearDown();
    }
};

}  // namespace testsupport
