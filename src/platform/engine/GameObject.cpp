#include "platform/engine/GameObject.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

namespace {

// A copy of a short list that callbacks may change while it is walked, kept on the stack when it
// is short (as it nearly always is) instead of in a new vector each time.
template <class T>
class Snapshot {
  public:
    template <class Range, class Get>
    Snapshot(const Range& from, Get get) : _size(from.size()) {
        if (_size > kInline) {
            _heap.reserve(_size);
            for (auto& x : from) _heap.push_back(get(x));
            _data = _heap.data();
        } else {
            size_t i = 0;
            for (auto& x : from) _inline[i++] = get(x);
            _data = _inline;
        }
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    const T* begin() const { return _data; }
    const T* end() const { return _data + _size; }

  private:
    static constexpr size_t kInline = 16;
    size_t _size;
    T _inline[kInline];
    std::vector<T> _heap;
    T* _data;
};

}  // namespace

GameObject::GameObject(std::string name) : _transform(this) { SetName(std::move(name)); }

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name) { return Engine::Current().CreateObject(name); }

void GameObject::SetTag(std::string tag) {
    if (tag == _tag) return;
    if (_engine) _engine->Untag(this);
    _tag = std::move(tag);
    if (_engine) _engine->Tag(this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) { return Attach(std::move(c)); }

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->_gameObject = this;
    _components.push_back(std::move(c));
    auto& eng = Engine::Current();
    eng.RegisterComponent(raw);
    eng.ActivateComponent(raw);
    return raw;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    BumpStructureVersion();
    const Transform* p = _transform.Parent();
    UpdateActiveInHierarchy(p ? p->gameObject()->_activeInHierarchy : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && _activeSelf;
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    BumpStructureVersion();
    auto& eng = Engine::Current();
    const Snapshot<Component*> comps(_components, [](const std::unique_ptr<Component>& c) { return c.get(); });
    for (auto* c : comps) {
        if (!c->Alive()) continue;
        if (now) {
            eng.ActivateComponent(c);
        } else {
            eng.StopRoutinesOf(c);
            eng.DeactivateComponent(c);
        }
    }
    const Snapshot<Transform*> children(_transform.Children(), [](Transform* t) { return t; });
    for (auto* child : children) child->gameObject()->UpdateActiveInHierarchy(_activeInHierarchy);
}

void GameObject::DetachFromRoots() {
    if (!_scene) return;
    auto& roots = _scene->roots;
    auto it = std::find(roots.begin(), roots.end(), &_transform);
    if (it != roots.end()) roots.erase(it);
    BumpStructureVersion();
}

void GameObject::AttachToRoots() {
    if (_scene) _scene->roots.push_back(&_transform);
    BumpStructureVersion();
}

static void SetSceneRecursive(GameObject* go, Scene* scene, void (*assign)(GameObject*, Scene*)) {
    assign(go, scene);
    for (auto* c : go->transform()->Children()) SetSceneRecursive(c->gameObject(), scene, assign);
}

void GameObject::OnParentChanged() {
    if (const Transform* p = _transform.Parent()) {
        Scene* s = p->gameObject()->_scene;
        if (s != _scene) SetSceneRecursive(this, s, [](GameObject* g, Scene* sc) { g->_scene = sc; });
    }
    const Transform* p = _transform.Parent();
    UpdateActiveInHierarchy(p ? p->gameObject()->_activeInHierarchy : true);
}

const std::vector<Transform*>& GameObject::SiblingRoots() const {
    static const std::vector<Transform*> none;
    return _scene ? _scene->roots : none;
}

bool GameObject::SendMessage(const std::string& name) { return SendMessage(name, Value()); }

bool GameObject::SendMessage(const std::string& name, const Value& arg) {
    bool any = false;
    const Snapshot<Component*> comps(_components, [](const std::unique_ptr<Component>& c) { return c.get(); });
    for (auto* c : comps) {
        if (!c->Alive()) continue;
        const MethodInfo* m = TypeRegistry::Instance().FindMethod(*c, name);
        if (!m) continue;
        any = true;
        if (m->paramKinds.empty())
            m->invoke(*c, {});
        else
            m->invoke(*c, std::vector<Value>{arg});
    }
    return any;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots.size());
    for (auto* t : roots) out.push_back(t->gameObject());
    return out;
}

}  // namespace engine
