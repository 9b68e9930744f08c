#pragma once
// GameObject::SendMessage for a caller that sends the same few names to the same object every
// frame (an animator's events and its IK callback): the same receivers in the same order, but the
// list of receivers of a name is kept until a component or object comes, goes or is switched
// (StructureVersion), instead of asking the type registry for every component on every call.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Value.h"

namespace engine {

class Component;
class GameObject;
struct TypeInfo;
struct MethodInfo;

class MessageSender {
  public:
    // Calls `name` on every live component of `go` whose type declares it to the type registry,
    // with `arg` when the method takes a parameter. True when any component had it.
    bool Send(GameObject* go, const std::string& name, const Value& arg);

  private:
    // What a type answers to one name. Registry entries never move or go away once made, but a
    // later registration may add methods (and move the method lists): the answer is kept with the
    // method lists it was read from, and read again when any of them changed.
    struct Answer {
        const std::type_info* type = nullptr;
        std::string name;
        const TypeInfo* info = nullptr;
        const MethodInfo* method = nullptr;
        uint64_t stamp = 0;
    };
    static uint64_t Stamp(const TypeInfo* info);
    const MethodInfo* MethodOf(const std::type_info& type, const std::string& name);

    // The receivers of one name on one object, in component order.
    struct Receivers {
        std::string name;
        const GameObject* object = nullptr;
        uint64_t version = 0;
        std::shared_ptr<const std::vector<std::pair<Component*, const MethodInfo*>>> list;
    };
    const Receivers& ReceiversOf(GameObject* go, const std::string& name);

    std::vector<Answer> _answers;
    std::vector<Receivers> _receivers;
    std::vector<Value> _args;  // the one-value argument list, reused
    int _depth = 0;            // a receiver may send again through the same sender
};

}  // namespace engine
