/*
 * Keeps an object's tag index entry, active state, root list entry and scene pointer in step with
 * the transform hierarchy, and calls component methods by name. Changes run downwards: a new
 * active flag or parent recomputes the object's effective state, which switches its components
 * through the engine and then recurses into the children. Components and children are walked
 * through snapshots, because the calls made on the way may change the real lists.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Snapshot.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

GameObject::GameObject(std::string name) : _transform(this) { SetName(std::move(name)); }

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name) { return Engine::Current().CreateObject(name); }

// Untag gets only the object, so it runs while _tag still holds the old value, and Tag runs once
// the new one is stored. Without an engine only the string changes.
void GameObject::SetTag(std::string tag) {
    if (tag == _tag) return;
    if (_engine) _engine->Untag(this);
    _tag = std::move(tag);
    if (_engine) _engine->Tag(this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) { return Attach(std::move(c)); }

// Takes ownership of `c`, which must not be null. The back pointer and the list entry are set
// before the engine hears of the component, so code run by its activation can already reach the
// object and its other components.
Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->_gameObject = this;
    _components.push_back(std::move(c));
    auto& eng = Engine::Current();
    eng.RegisterComponent(raw);
    eng.ActivateComponent(raw);
    return raw;
}

// Sets the object's own flag; the effective state also needs the parent's. Under an inactive
// parent, SetActive(true) stores the flag, but the update computes false && true and activates
// nothing.
void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    _transform.NoteStructureChange();
    const Transform* p = _transform.Parent();
    UpdateActiveInHierarchy(p ? p->gameObject()->_activeInHierarchy : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && _activeSelf;
    // An unchanged result ends the walk here, since the children depend on this object only
    // through that result.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    _transform.NoteStructureChange();
    auto& eng = Engine::Current();
    const detail::Snapshot<Component*> comps(_components, [](const std::unique_ptr<Component>& c) { return c.get(); });
    for (auto* c : comps) {
        // A callback of an earlier component in the snapshot may have destroyed this one.
        if (!c->Alive()) continue;
        if (now) {
            eng.ActivateComponent(c);
        } else {
            eng.StopRoutinesOf(c);
            eng.DeactivateComponent(c);
        }
    }
    const detail::Snapshot<Transform*> children(_transform.Children(), [](Transform* t) { return t; });
    // Passes the member rather than `now`, so if a component callback toggled this object again,
    // the children get the latest state.
    for (auto* child : children) child->gameObject()->UpdateActiveInHierarchy(_activeInHierarchy);
}

void GameObject::DetachFromRoots() {
    if (!_scene) return;
    auto& roots = _scene->roots;
    auto it = std::find(roots.begin(), roots.end(), &_transform);
    if (it != roots.end()) roots.erase(it);
    _transform.NoteStructureChange();
}

void GameObject::AttachToRoots() {
    if (_scene) _scene->roots.push_back(&_transform);
    _transform.NoteStructureChange();
}

// `assign` is a parameter because _scene is private: this free function cannot write it, while a
// lambda written inside a member function can.
static void SetSceneRecursive(GameObject* go, Scene* scene, void (*assign)(GameObject*, Scene*)) {
    assign(go, scene);
    for (auto* c : go->transform()->Children()) SetSceneRecursive(c->gameObject(), scene, assign);
}

// The scene is updated before the active state, so components activated by the move already see
// the new scene. An object that lost its parent keeps its scene and counts as having an active
// parent.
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
    const detail::Snapshot<Component*> comps(_components, [](const std::unique_ptr<Component>& c) { return c.get(); });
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
