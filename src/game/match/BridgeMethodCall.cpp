/*
 * Carries a graph action from its table entry to a method call. RegisterMethodCallActions makes
 * one action type per member; at run time OnEnter, OnUpdate and OnExit decide when DoCall runs,
 * and DoCall finds target and method through Resolve, reads the arguments, invokes and passes the
 * answer to UseResult. OnEnter has to come first, as it reads the two flags that steer the timing.
 * The cached target and method are shared by calls and by ErrorCheck. CheckSignature serves both
 * validations, the live one and the one on a loaded graph.
 */
#include "game/match/BridgeMethodCall.h"

#include <memory>
#include <typeindex>

#include "game/match/BridgeTargets.h"
#include "game/persistence/StartFlag.h"
#include "platform/fsm/StateMachine.h"

namespace bridge {

using engine::ValueKind;

namespace {

constexpr const char* kBehaviourInvalid = "Behaviour is invalid!\n";

std::string MethodInvalid(const std::string& name) {
    return "Method Name is invalid: " + name + "\n";
}

// Steps 2 to 5 of the validation, once the method is known.
std::string CheckSignature(const engine::MethodInfo& method, ResultUse use,
                           const std::vector<fsm::Param>& given, const fsm::Param& storeResult) {
    // The counts are compared first because the loop below uses one index for both lists.
    if (given.size() != method.paramKinds.size())
        return "Parameter count does not match method.\nMethod has " +
               std::to_string(method.paramKinds.size()) + " parameters.\nYou specified " +
               std::to_string(given.size()) + " paramaters.";
    for (size_t i = 0; i < given.size(); ++i)
        if (given[i].Kind() != method.paramKinds[i])
            return "Parameters do not match method signature.\nParameter " + std::to_string(i + 1) + " (" +
                   KindText(given[i].Kind()) + ") should be of type: " + KindText(method.paramKinds[i]);
    if (use == ResultUse::Store) {
        // An unset storeResult is accepted for a method with a result; the answer is then dropped.
        if (method.returnKind != ValueKind::None && storeResult.IsSet() &&
            storeResult.Kind() != method.returnKind)
            return "Store Result is of the wrong type.\nIt should be of type: " + KindText(method.returnKind);
        if (method.returnKind == ValueKind::None && storeResult.IsSet())
            return "Method does not have return.\nSpecify 'none' in Store Result.";
        return "";
    }
    // A test branches on the answer, so a method answering something else can never branch right.
    const ValueKind wanted = use == ResultUse::BoolTest ? ValueKind::Bool : ValueKind::Int;
    // An int test on a method that returns a bool is reported here as needing "int".
    if (method.returnKind != wanted)
        return "Method result is of the wrong type.\nIt should be of type: " + KindText(wanted);
    return "";
}

void SendIfNamed(fsm::StateMachine& machine, const fsm::Param& event) {
    // An event that is unset or reads as empty text sends nothing, so a test may leave one of its
    // branches out.
    if (!event.IsSet()) return;
    const std::string name = event.ReadString(machine);
    if (!name.empty()) machine.SendEvent(name);
}

}  // namespace

std::string KindText(ValueKind kind) {
    return engine::ValueKindName(kind);
}

const std::vector<MethodCallMember>& MethodCallMembers() {
    // Built once and kept until the program ends, so pointers and references to its entries stay
    // valid. FindMethodCallMember and the action factories rely on that.
    static const std::vector<MethodCallMember> members = {
        {"PMSubGameControl", kSubGameControlType, CallTime::EntryOrExit, ResultUse::Store, false},
        {"PMGameControl", kGameControlType, CallTime::EntryOrExit, ResultUse::Store, false},
        {"PMCameraControl", kCameraControlType, CallTime::EntryOrExit, ResultUse::Store, false},
        {"PMSmoothFollowCam", kSmoothFollowCamType, CallTime::EntryOrExit, ResultUse::Store, false},
        {"PMDataClass", kDataClassType, CallTime::EntryOrExit, ResultUse::Store, false},
        {"PMDataClassExit", kDataClassType, CallTime::Exit, ResultUse::Store, true},
        {"PMDataClassBoolTest", kDataClassType, CallTime::EntryOrExit, ResultUse::BoolTest, false},
        {"PMGameControlBoolTest", kGameControlType, CallTime::EntryOrExit, ResultUse::BoolTest, false},
        {"PMDataClassIntTest", kDataClassType, CallTime::EntryOrExit, ResultUse::IntTest, false},
        {"PMGameControlIntTest", kGameControlType, CallTime::EntryOrExit, ResultUse::IntTest, false},
    };
    return members;
}

const MethodCallMember* FindMethodCallMember(std::string_view actionName) {
    for (const MethodCallMember& m : MethodCallMembers())
        if (m.actionName == actionName) return &m;
    return nullptr;
}

// Parameters are only picked out here. The two flags get their values in OnEnter, since reading
// them needs the machine.
BridgeMethodCall::BridgeMethodCall(const MethodCallMember& member, const fsm::ParamSet& params)
    : behaviour(params.Get("behaviour")),
      methodName(params.Get("methodName")),
      parameters(params.List("parameters")),
      storeResult(params.Get("storeResult")),
      trueEvent(params.Get("trueEvent")),
      falseEvent(params.Get("falseEvent")),
      compareTo(params.List("compareTo")),
      sendEvent(params.List("sendEvent")),
      _member(member),
      _params(params),
      _actionInStateExit(params.Get("actionInStateExit")),
      _everyFrame(params.Get("everyFrame")) {}

bool BridgeMethodCall::CallsOnEntry() const {
    return _member.time == CallTime::EntryOrExit && !actionInStateExit;
}

bool BridgeMethodCall::CallsOnExit() const {
    return _member.time == CallTime::Exit || actionInStateExit;
}

void BridgeMethodCall::OnEnter() {
    // The bool and int tests do not declare actionInStateExit; unset counts as false, so they call
    // on entry.
    actionInStateExit = _actionInStateExit.IsSet() && _actionInStateExit.ReadBool(Machine());
    everyFrame = _everyFrame.IsSet() && _everyFrame.ReadBool(Machine());
    // For an exit call the first test is false and DoCall is skipped here. A call that fails ends
    // the action even with everyFrame set.
    if (CallsOnEntry() && !DoCall()) {
        Finish();
        return;
    }
    if (!everyFrame) Finish();
}

void BridgeMethodCall::OnUpdate(float) {
    // The call time is not looked at, so an exit member with everyFrame calls on each update and
    // once more on exit.
    if (everyFrame && !DoCall()) Finish();
}

void BridgeMethodCall::OnExit() {
    if (CallsOnExit()) DoCall();
}

bool BridgeMethodCall::Resolve(engine::Component* target) {
    // The whole cache is reset before anything can fail. After a failure cachedMethodInfo is
    // therefore null, which makes the next DoCall resolve again.
    cachedBehaviour.Reset(target);
    cachedType = nullptr;
    cachedMethodInfo = nullptr;
    cachedParameterInfo.clear();
    if (!target) {
        errorString += kBehaviourInvalid;
        return false;
    }
    // The lookup goes by the object's actual class, so a subclass of the member's type needs a
    // registration of its own to be found.
    cachedType = engine::TypeRegistry::Instance().FindByType(typeid(*target));
    // The name is read only while resolving. As long as the same target and a found method are
    // cached, a change to a variable bound to methodName has no effect on later calls.
    const std::string name = methodName.ReadString(Machine());
    cachedMethodInfo = cachedType ? cachedType->FindMethod(name) : nullptr;
    if (!cachedMethodInfo) {
        errorString += MethodInvalid(name);
        return false;
    }
    cachedParameterInfo = cachedMethodInfo->paramKinds;
    return true;
}

bool BridgeMethodCall::DoCall() {
    // A skipped call counts as success: returning false would end an everyFrame action, which
    // instead keeps asking until the flag is set.
    if (_member.needsStartFlag && !StartFlag::isStart()) return true;
    engine::Component* current = ResolveTarget(_member.targetType);
    if (!current || cachedBehaviour.Get() != current || !cachedMethodInfo) {
        // The text is cleared only when the target changes, otherwise failures add up: two failed
        // calls in a row with no target leave the "Behaviour is invalid!" line twice.
        if (cachedBehaviour.Get() != current) errorString.clear();
        if (!Resolve(current)) return false;
    }
    // Each slot starts as an empty Value. For a method without parameters the graph's values are
    // not read and the slots stay empty.
    parametersArray.assign(parameters.size(), engine::Value());
    if (!cachedParameterInfo.empty())
        for (size_t i = 0; i < parameters.size(); ++i) parametersArray[i] = parameters[i].Read(Machine());
    // Keep the method and the target: the call may destroy the target or make the graph move on.
    const engine::MethodInfo* method = cachedMethodInfo;
    UseResult(method->invoke(*current, parametersArray));
    return true;
}

void BridgeMethodCall::UseResult(const engine::Value& result) {
    switch (_member.use) {
        case ResultUse::Store:
            // An empty answer leaves the variable with its earlier value.
            if (storeResult.IsSet() && !result.IsNone()) storeResult.Write(Machine(), result);
            break;
        case ResultUse::BoolTest:
            SendIfNamed(Machine(), result.AsBool() ? trueEvent : falseEvent);
            break;
        case ResultUse::IntTest: {
            const int answer = result.AsInt();
            // Every match sends its event, in list order: with compareTo 1, 2, 2 and the answer 2,
            // the second and third events go out. The loop ends with the shorter list.
            for (size_t i = 0; i < compareTo.size() && i < sendEvent.size(); ++i)
                if (compareTo[i].ReadInt(Machine()) == answer) SendIfNamed(Machine(), sendEvent[i]);
            break;
        }
    }
}

std::string BridgeMethodCall::ErrorCheck() {
    errorString.clear();
    // Resolve fills the same cache DoCall uses, so a check that finds the method also prepares the
    // next call. A signature fault is returned but not added to errorString.
    if (!Resolve(ResolveTarget(_member.targetType))) return errorString;
    return CheckSignature(*cachedMethodInfo, _member.use, parameters, storeResult);
}

std::string ErrorCheckDefinition(const fsm::Graph& graph, const fsm::ActionDef& action) {
    const MethodCallMember* member = action.type ? FindMethodCallMember(action.type->name) : nullptr;
    if (!member) return "";
    // No instance is needed here: the type is looked up by its registered name, not through a live
    // object.
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(member->targetType);
    if (!type) return kBehaviourInvalid;
    const fsm::Param& nameParam = action.params.Get("methodName");
    // Nothing has run yet, so for a variable only its initial value can be checked, not a name the
    // graph sets later.
    const std::string name = nameParam.IsVariable()
                                 ? graph.variables[nameParam.VariableIndex()].initial.AsString()
                                 : nameParam.LiteralValue().AsString();
    const engine::MethodInfo* method = type->FindMethod(name);
    if (!method) return MethodInvalid(name);
    return CheckSignature(*method, member->use, action.params.List("parameters"),
                          action.params.Get("storeResult"));
}

namespace {

std::vector<fsm::ParamDecl> DeclsOf(const MethodCallMember& member) {
    using fsm::ParamDecl;
    // These four are shared by the whole family. The entries of parameters are declared with the
    // kind None; CheckSignature compares their kinds with the method's.
    std::vector<ParamDecl> decls = {
        ParamDecl::Of("behaviour", ValueKind::Object).Optional(),
        ParamDecl::Of("methodName", ValueKind::String),
        ParamDecl::Of("parameters", ValueKind::None).Optional().List(),
        ParamDecl::Of("everyFrame", ValueKind::Bool).Optional(false),
    };
    // Each use declares only the parameters UseResult reads for it, and storeResult has to be a
    // variable because the answer is written to it.
    switch (member.use) {
        case ResultUse::Store:
            decls.push_back(ParamDecl::VariableOf("storeResult").Optional());
            decls.push_back(ParamDecl::Of("actionInStateExit", ValueKind::Bool).Optional(false));
            break;
        case ResultUse::BoolTest:
            decls.push_back(ParamDecl::Of("trueEvent", ValueKind::String).Optional());
            decls.push_back(ParamDecl::Of("falseEvent", ValueKind::String).Optional());
            break;
        case ResultUse::IntTest:
            decls.push_back(ParamDecl::Of("compareTo", ValueKind::Int).Optional().List());
            decls.push_back(ParamDecl::Of("sendEvent", ValueKind::String).Optional().List());
            break;
    }
    return decls;
}

void ValidateIntTest(const fsm::ParamSet& params, fsm::ActionCheck& check) {
    const size_t values = params.List("compareTo").size();
    const size_t events = params.List("sendEvent").size();
    // UseResult pairs the lists by index and stops at the shorter one, so with three values and
    // two events the third value could never send anything.
    if (values != events)
        check.Fail("'compareTo' has " + std::to_string(values) + " entries but 'sendEvent' has " +
                   std::to_string(events) + "; each value needs its event");
}

}  // namespace

void RegisterMethodCallActions(fsm::ActionRegistry& registry) {
    // The loop variable has to be a reference: the factory below captures it and runs after the
    // loop is over, when a copy would be gone.
    for (const MethodCallMember& member : MethodCallMembers()) {
        // Skipping names already present lets this run again on the same registry without
        // registering an action twice.
        if (registry.Find(member.actionName)) continue;
        registry.Register(
            member.actionName, DeclsOf(member),
            [&member](const fsm::ParamSet& params) {
                return std::make_unique<BridgeMethodCall>(member, params);
            },
            member.use == ResultUse::IntTest ? fsm::ActionValidator(ValidateIntTest)
                                             : fsm::ActionValidator());
    }
}

}  // namespace bridge
