/*
 * Sends a named message to an object's live components by way of two caches that belong to the
 * sender. Send asks ReceiversOf for the list of one object and name, which is rebuilt once
 * StructureVersion() has moved. A rebuild takes the method of each live component's type from
 * MethodOf, which keeps one answer per type and name and tests it against Stamp before using it.
 */
#include "platform/scene/MessageSender.h"


#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

// The sizes and places of the method lists along the type's bases.
uint64_t MessageSender::Stamp(const TypeInfo* info) {
    uint64_t h = 1469598103934665603ull;
    for (const TypeInfo* t = info; t; t = t->base) {
        // Address and size both count: a list with spare room can grow without moving, and then
        // only its size gives the change away.
        h = (h ^ reinterpret_cast<uintptr_t>(t->methods.data())) * 1099511628211ull;
        h = (h ^ t->methods.size()) * 1099511628211ull;
    }
    return h;
}

const MethodInfo* MessageSender::MethodOf(const std::type_info& type, const std::string& name) {
    for (Answer& a : _answers) {
        if (*a.type != type || a.name != name) continue;
        if (!a.info) {
            // Not registered when asked last: it may be by now.
            a.info = TypeRegistry::Instance().FindByType(type);
            if (!a.info) return nullptr;
            a.stamp = 0;
        }
        if (a.stamp != Stamp(a.info)) {
            a.method = a.info->FindMethod(name);
            a.stamp = Stamp(a.info);
        }
        return a.method;
    }
    Answer a;
    a.type = &type;
    a.name = name;
    a.info = TypeRegistry::Instance().FindByType(type);
    if (a.info) {
        // A null result is kept as well, so a type without this method is not searched again until
        // its method lists change.
        a.method = a.info->FindMethod(name);
        a.stamp = Stamp(a.info);
    }
    _answers.push_back(std::move(a));
    return _answers.back().method;
}

// The result refers into _receivers, which a nested Send for a new name can reallocate. Send
// therefore copies the list pointer out at once instead of holding the reference.
const MessageSender::Receivers& MessageSender::ReceiversOf(GameObject* go, const std::string& name) {
    Receivers* r = nullptr;
    for (Receivers& e : _receivers)
        if (e.object == go && e.name == name) {
            r = &e;
            break;
        }
    if (!r) {
        _receivers.push_back({name, go, 0, nullptr});
        r = &_receivers.back();
    }
    if (r->list && r->version == StructureVersion()) return *r;
    auto list = std::make_shared<std::vector<std::pair<Component*, const MethodInfo*>>>();
    for (const auto& c : go->Components()) {
        Component& comp = *c;
        if (comp.Alive())
            if (const MethodInfo* m = MethodOf(typeid(comp), name)) list->emplace_back(&comp, m);
    }
    r->list = std::move(list);
    r->version = StructureVersion();
    return *r;
}

bool MessageSender::Send(GameObject* go, const std::string& name, const Value& arg) {
    // Held for the call: a receiver may change the object, and the next call reads it again.
    const auto list = ReceiversOf(go, name).list;
    static const std::vector<Value> none;
    bool any = false;
    for (const auto& [c, m] : *list) {
        // Tested again here because a receiver called earlier in this loop may have ended this one
        // after the list was built.
        if (!c->Alive()) continue;
        any = true;
        if (m->paramKinds.empty()) {
            m->invoke(*c, none);
        } else if (_depth == 0) {
            // Reentry gets a list of its own, so the outer call's argument stays as it was.
            struct Depth {
                int& d;
                explicit Depth(int& v) : d(v) { ++d; }
                // Runs even when invoke throws; a _depth left above 0 would keep later calls from
                // reusing _args.
                ~Depth() { --d; }
            } depth(_depth);
            if (_args.empty()) _args.emplace_back();
            _args[0] = arg;
            m->invoke(*c, _args);
        } else {
            m->invoke(*c, std::vector<Value>{arg});
        }
    }
    return any;
}

}  // namespace engine
