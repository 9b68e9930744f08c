#pragma once
// The method-call family: graph actions that call a public method of one of the game's singletons
// by name through the type registry, with arguments taken from graph values or variables, and then
// store the answer in a variable or branch on it.
//
// A call: when the cached target is no longer the member's current singleton (or nothing usable is
// cached), the target is resolved again, the error text cleared first when the target changed:
// the singleton (see BridgeTargets.h), then the method named `methodName` on its registered type.
// A failure appends "Behaviour is invalid!\n" or "Method Name is invalid: <name>\n" to the error
// text and ends the action without a call; the graph goes on. Otherwise the arguments are read
// afresh and the method invoked.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Value.h"
#include "platform/fsm/Action.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/Graph.h"
#include "platform/fsm/Param.h"

namespace bridge {

// When a member calls.
enum class CallTime {
    EntryOrExit,  // on entry, or on exit with actionInStateExit; also every frame with everyFrame
    Exit,         // on exit; also every frame with everyFrame
};

// What a member does with the answer.
enum class ResultUse {
    Store,     // into storeResult
    BoolTest,  // trueEvent or falseEvent
    IntTest,   // sendEvent[i] for every compareTo[i] equal to the answer
};

struct MethodCallMember {
    std::string actionName;  // "PMGameControl"
    std::string targetType;  // "GameControl"
    CallTime time = CallTime::EntryOrExit;
    ResultUse use = ResultUse::Store;
    bool needsStartFlag = false;  // makes no call while the start flag is clear
};

// Every member of the family, in the order they are registered.
const std::vector<MethodCallMember>& MethodCallMembers();
// The member registered under that action name; null for other actions.
const MethodCallMember* FindMethodCallMember(std::string_view actionName);

// The graph author's name of a value kind in the error texts: the words graph files declare
// variables with ("bool", "int", "float", "double", "string", "vec2", "vec3", "color", "object"),
// so a text tells the author what to write. A method without a result has the kind "none".
std::string KindText(engine::ValueKind kind);

class BridgeMethodCall : public fsm::Action {
  public:
    BridgeMethodCall(const MethodCallMember& member, const fsm::ParamSet& params);

    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

    // The editor's validation against the live target, the first failure answering; empty text when
    // the call is sound. Only for an action that belongs to a machine (its variables are read).
    std::string ErrorCheck();

    const MethodCallMember& Member() const { return _member; }

    // The fields by their graph names.
    fsm::Param behaviour;  // present for the editor; the target is always the member's singleton
    fsm::Param methodName;
    std::vector<fsm::Param> parameters;
    fsm::Param storeResult;
    bool actionInStateExit = false;  // read from the graph on every entry
    bool everyFrame = false;         // read from the graph on every entry
    fsm::Param trueEvent, falseEvent;
    std::vector<fsm::Param> compareTo, sendEvent;
    engine::Handle<engine::Component> cachedBehaviour;
    const engine::TypeInfo* cachedType = nullptr;
    const engine::MethodInfo* cachedMethodInfo = nullptr;
    std::vector<engine::ValueKind> cachedParameterInfo;
    std::vector<engine::Value> parametersArray;
    std::string errorString;

  private:
    // False when the target or the method could not be resolved.
    bool DoCall();
    bool Resolve(engine::Component* target);
    void UseResult(const engine::Value& result);
    bool CallsOnEntry() const;
    bool CallsOnExit() const;

    MethodCallMember _member;
    fsm::ParamSet _params;
    fsm::Param _actionInStateExit, _everyFrame;
};

// The validation of a method-call action of a loaded graph without running it: the target is the
// type registered under the member's target name, the method name a written value or the initial
// value of its variable. Empty text for a sound call and for actions of other types.
std::string ErrorCheckDefinition(const fsm::Graph& graph, const fsm::ActionDef& action);

// Registers every member of the family in `registry`; members already there are left alone.
void RegisterMethodCallActions(fsm::ActionRegistry& registry);

}  // namespace bridge
