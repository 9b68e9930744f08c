#pragma once
// The events widgets raise (a click, a page change, a new value). Two kinds of listener: calls set
// in content ("call ButtonAct_Select on that object"), resolved through the type registry, and
// callables added by code, each with an id for removal.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/FieldCodecFwd.h"
#include "platform/engine/Object.h"
#include "platform/engine/Value.h"

namespace engine::ui {

// A public method called by name on a target object, with an optional fixed argument. With no fixed
// argument the event's own value (a toggle's state, a page number) is passed to methods that take one.
struct UICall {
    Handle<GameObject> target;
    std::string method;
    Value argument;         // none: pass the event's value
    std::string component;  // registered type to call on; empty: every component with the method

    // Returns whether some component answered.
    bool Invoke(const Value& eventValue) const;
};

using ListenerId = uint64_t;

// The part of an event that content sets, the same whatever value the event carries.
struct UIEventCalls {
    std::vector<UICall> calls;  // from content; run before the code listeners
};

template <class... A>
class UIEvent : public UIEventCalls {
    static_assert(sizeof...(A) <= 1, "UI events carry at most one value");

  public:
    using Listener = std::function<void(A...)>;

    ListenerId AddListener(Listener fn) {
        const ListenerId id = ++_nextId;
        _listeners.emplace_back(id, std::move(fn));
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(_listeners, [id](const auto& l) { return l.first == id; });
    }
    // Removes the code listeners; the content calls stay.
    void RemoveAllListeners() { _listeners.clear(); }
    size_t ListenerCount() const { return _listeners.size(); }
    bool Empty() const { return calls.empty() && _listeners.empty(); }

    void Invoke(A... args) {
        const Value v = ToEventValue(args...);
        const std::vector<UICall> persistent = calls;  // a call may rewrite the list
        for (const auto& c : persistent) c.Invoke(v);
        const auto listeners = _listeners;  // listeners may remove themselves
        for (const auto& l : listeners) l.second(args...);
    }

  private:
    static Value ToEventValue() { return Value(); }
    template <class T>
    static Value ToEventValue(const T& v) {
        if constexpr (std::is_enum_v<T>)
            return Value(static_cast<int>(v));
        else
            return Value(v);
    }

    std::vector<std::pair<ListenerId, Listener>> _listeners;
    ListenerId _nextId = 0;
};

}  // namespace engine::ui

namespace engine {

// {"target": {"object": "Path"}, "method": "Name", "argument": 3, "component": "Type"}
template <>
struct FieldCodec<ui::UICall> {
    static const char* Name() { return "call"; }
    static void Read(ui::UICall& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const ui::UICall& c, SaveContext& ctx);
};

// An event in content is the list of its calls.
template <>
struct FieldCodec<ui::UIEventCalls> {
    static const char* Name() { return "event"; }
    static void Read(ui::UIEventCalls& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const ui::UIEventCalls& e, SaveContext& ctx);
};
template <class... A>
struct FieldCodec<ui::UIEvent<A...>> : FieldCodec<ui::UIEventCalls> {};

}  // namespace engine
