/*
 * Carries out the calls that content attaches to UI events, and converts those calls to and from
 * JSON. A call without a component type is sent to the target object as a message; with one, it
 * goes through the type registry to each matching component. The codecs below accept only known
 * keys and leave out optional ones that are unset.
 */
#include <typeindex>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {
namespace {

// Walks from the type up through its bases, so a Button also answers to "Selectable". A null info,
// from a type that is not registered, gives false, which keeps Invoke from dereferencing it.
bool IsOfType(const TypeInfo* info, const std::string& name) {
    for (; info; info = info->base)
        if (info->name == name) return true;
    return false;
}

}  // namespace

bool UICall::Invoke(const Value& eventValue) const {
    GameObject* go = target.Get();
    if (!go || method.empty()) return false;
    const Value& arg = argument.IsNone() ? eventValue : argument;
    if (component.empty()) return go->SendMessage(method, arg);
    // Handles rather than pointers: a called method may destroy components or change the object's
    // list, and a handle whose component has gone is skipped below.
    std::vector<Handle<Component>> comps;
    for (auto& c : go->Components()) comps.emplace_back(c.get());
    bool any = false;
    auto& registry = TypeRegistry::Instance();
    for (auto& handle : comps) {
        Component* c = handle.Get();
        if (!c) continue;
        const TypeInfo* info = registry.FindByType(typeid(*c));
        if (!IsOfType(info, component)) continue;
        const MethodInfo* m = info->FindMethod(method);
        if (!m) continue;
        any = true;
        // A method without parameters is still called when the event carries a value; the value is
        // dropped.
        if (m->paramKinds.empty())
            m->invoke(*c, {});
        else
            m->invoke(*c, std::vector<Value>{arg});
    }
    return any;
}

}  // namespace engine::ui

namespace engine {

void FieldCodec<ui::UICall>::Read(ui::UICall& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("a call must be {\"target\": ..., \"method\": ...}");
    // Built in a local and moved out at the end, so a Fail that throws leaves the old call
    // untouched.
    ui::UICall c;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "target") {
            c.target.Reset(ReadObjectRef(*it, ctx));
        } else if (key == "method") {
            if (!it->is_string() || it->get<std::string>().empty())
                ctx.Fail("a call's method must be a name");
            c.method = it->get<std::string>();
        } else if (key == "component") {
            if (!it->is_string()) ctx.Fail("a call's component must be a type name");
            c.component = it->get<std::string>();
        } else if (key == "argument") {
            const nlohmann::json& a = *it;
            // Integers are tested before numbers in general, since is_number is true for both: 3
            // becomes an int, 3.0 a float. A null leaves the argument none, so the event's value
            // is passed.
            if (a.is_boolean())
                c.argument = Value(a.get<bool>());
            else if (a.is_number_integer())
                c.argument = Value(a.get<int>());
            else if (a.is_number())
                c.argument = Value(a.get<float>());
            else if (a.is_string())
                c.argument = Value(a.get<std::string>());
            else if (!a.is_null())
                ctx.Fail("a call's argument must be a number, a string or true/false");
        } else {
            ctx.Fail("unknown key '" + key + "' in a call");
        }
    }
    if (c.method.empty()) ctx.Fail("a call needs a \"method\"");
    out = std::move(c);
}

nlohmann::json FieldCodec<ui::UICall>::Write(const ui::UICall& c, SaveContext& ctx) {
    nlohmann::json j;
    j["target"] = WriteObjectRef(c.target.Get(), ctx);
    j["method"] = c.method;
    if (!c.component.empty()) j["component"] = c.component;
    switch (c.argument.Kind()) {
        case ValueKind::Bool:
            j["argument"] = c.argument.Get<bool>();
            break;
        case ValueKind::Int:
            j["argument"] = c.argument.Get<int>();
            break;
        case ValueKind::Float:
            j["argument"] = c.argument.Get<float>();
            break;
        case ValueKind::Double:
            j["argument"] = c.argument.Get<double>();
            break;
        case ValueKind::String:
            j["argument"] = c.argument.Get<std::string>();
            break;
        // A call with no fixed argument gets no key, and Read then leaves it none.
        default:
            break;
    }
    return j;
}

void FieldCodec<ui::UIEventCalls>::Read(ui::UIEventCalls& out, const nlohmann::json& j, LoadContext& ctx) {
    FieldCodec<std::vector<ui::UICall>>::Read(out.calls, j, ctx);
}

nlohmann::json FieldCodec<ui::UIEventCalls>::Write(const ui::UIEventCalls& e, SaveContext& ctx) {
    return FieldCodec<std::vector<ui::UICall>>::Write(e.calls, ctx);
}

}  // namespace engine
