#include "platform/engine/Object.h"

namespace engine {

static int64_t g_nextInstanceId = 1;

Object::Object() : _instanceId(g_nextInstanceId++), _life(std::make_shared<LifeToken>()) {}

Object::~Object() {
    _life->alive = false;
    ++detail::destroyedObjects;
}

}  // namespace engine
