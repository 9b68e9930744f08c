#pragma once
// A registry with the built-in actions plus "Probe", which journals its calls, and a machine whose
// log lines and state changes land in one journal, so a test reads the exact order of events.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fsm/BuiltinActions.h"
#include "platform/fsm/GraphLoader.h"
#include "platform/fsm/StateMachine.h"

namespace fsm::testing {

// Probe params: id; finishAfter (-1 never, 0 on entry, n after n frames); sendOnEnter, sendOnUpdate,
// sendOnExit (events, empty for none). Journal lines: "enter id", "update id 0.25", "exit id".
class ProbeAction : public Action {
  public:
    explicit ProbeAction(const ParamSet& p)
        : _id(p.Get("id").LiteralValue().AsString()),
          _finishAfter(p.Get("finishAfter").LiteralValue().AsInt()),
          _sendOnEnter(p.Get("sendOnEnter").LiteralValue().AsString()),
          _sendOnUpdate(p.Get("sendOnUpdate").LiteralValue().AsString()),
          _sendOnExit(p.Get("sendOnExit").LiteralValue().AsString()) {}

    void OnEnter() override {
        Machine().Log("enter " + _id);
        _frames = 0;
        if (!_sendOnEnter.empty()) Machine().SendEvent(_sendOnEnter);
        if (_finishAfter == 0) Finish();
    }
    void OnUpdate(float dt) override {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", dt);
        Machine().Log("update " + _id + " " + buf);
        if (!_sendOnUpdate.empty()) Machine().SendEvent(_sendOnUpdate);
        if (++_frames == _finishAfter) Finish();
    }
    void OnExit() override {
        Machine().Log("exit " + _id);
        if (!_sendOnExit.empty()) Machine().SendEvent(_sendOnExit);
    }

  private:
    std::string _id;
    int _finishAfter;
    std::string _sendOnEnter, _sendOnUpdate, _sendOnExit;
    int _frames = 0;
};

inline void RegisterProbe(ActionRegistry& registry) {
    using engine::ValueKind;
    registry.Register(
        "Probe",
        {ParamDecl::Of("id", ValueKind::String), ParamDecl::Of("finishAfter", ValueKind::Int).Optional(-1),
         ParamDecl::Of("sendOnEnter", ValueKind::String).Optional(""),
         ParamDecl::Of("sendOnUpdate", ValueKind::String).Optional(""),
         ParamDecl::Of("sendOnExit", ValueKind::String).Optional("")},
        [](const ParamSet& p) { return std::make_unique<ProbeAction>(p); });
}

class FsmTest : public ::testing::Test {
  protected:
    FsmTest() {
        RegisterBuiltinActions(registry);
        RegisterProbe(registry);
    }

    // Loads `json` (failing the test on load errors) and wires the machine to the journal.
    std::unique_ptr<StateMachine> Make(std::string_view json) {
        GraphLoadResult loaded = LoadGraphString(json, registry, "test.json");
        if (!loaded) {
            ADD_FAILURE() << loaded.ErrorText();
            return nullptr;
        }
        return Wire(std::make_unique<StateMachine>(loaded.graph));
    }

    std::unique_ptr<StateMachine> Wire(std::unique_ptr<StateMachine> machine) {
        machine->SetLogSink([this](std::string_view line) { journal.emplace_back(line); });
        machine->SetStateChangeListener([this](const StateChange& c) {
            std::string line = std::string(c.from) + " -> " + std::string(c.to);
            if (!c.event.empty()) line += " on " + std::string(c.event);
            journal.push_back(line);
        });
        return machine;
    }

    // The journal so far, emptied.
    std::vector<std::string> Take() {
        std::vector<std::string> lines;
        lines.swap(journal);
        return lines;
    }

    ActionRegistry registry;
    std::vector<std::string> journal;
};

}  // namespace fsm::testing
