#pragma once
// A component that runs a state graph on its object, one step a frame. Content names the graph
// file and the machine's name; other code finds a machine by that name to send it events.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/StateMachine.h"

namespace fsm {

// The registry that scene graphs are loaded against: the built-in actions plus whatever the game
// adds at start-up.
ActionRegistry& GlobalActions();

class StateGraphRunner : public engine::Component {
public:
    std::string graph;           // content path of the graph file
    std::string machineName;     // how code finds this machine ("" : the graph's own name)
    bool startOnEnable = true;   // start (or restart) when the object is enabled
    bool realTime = false;       // step on real time, so the graph runs while the game is paused

    StateMachine* Machine() const { return _machine.get(); }
    const std::string& MachineName() const;
    void SendEvent(const std::string& event);
    std::string ActiveStateName() const;
    // The enabled runner whose machine has this name; null when there is none.
    static StateGraphRunner* Find(const std::string& machineName);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<StateMachine> _machine;
};

void RegisterFsmTypes();

}  // namespace fsm
