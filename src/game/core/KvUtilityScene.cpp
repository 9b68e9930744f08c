#include "game/core/KvUtilityScene.h"

#include <cmath>

#include "platform/engine/ContentLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeRegistry.h"

namespace KvUtility {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

void tabSelect(const std::vector<GameObject*>& list, int num) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]) list[i]->SetActive(static_cast<int>(i) == num);
}

void setActiveChild(GameObject* obj, bool active) {
    if (!obj) return;
    const auto children = obj->transform()->Children();
    for (auto* c : children) c->gameObject()->SetActive(active);
}

void ChangeLayersRecursively(Transform* trans, int layer) {
    if (!trans) return;
    trans->gameObject()->SetLayer(layer);
    for (auto* c : trans->Children()) ChangeLayersRecursively(c, layer);
}

void ChangeLayersRecursively(Transform* trans, const std::string& layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    if (layer >= 0) ChangeLayersRecursively(trans, layer);
}

void posMatchXY(Transform* source, const Transform* target) {
    if (!source || !target) return;
    const Vec3 p = source->Position(), t = target->Position();
    source->SetPosition({t.x, t.y, p.z});
}

void setToChild(GameObject* obj, GameObject* parent, const Vec3& pos, const Vec3& rot, const Vec3& scale,
                bool setToParent) {
    if (!obj) return;
    Transform* t = obj->transform();
    Transform* old = t->Parent();
    t->SetParent(parent ? parent->transform() : nullptr, false);
    t->SetLocalScale(scale);
    t->SetLocalEulerAngles(rot);
    t->SetLocalPosition(pos);
    if (!setToParent) t->SetParent(old, true);
}

void setToChild(GameObject* obj, GameObject* parent, bool setToParent) {
    setToChild(obj, parent, Vec3(0), Vec3(0), Vec3(1), setToParent);
}

std::function<void()> getDelegateVoid(GameObject* obj, const std::string& name) {
    if (!obj) return {};
    for (auto& c : obj->Components()) {
        const engine::MethodInfo* m = engine::TypeRegistry::Instance().FindMethod(*c, name);
        if (!m || !m->paramKinds.empty()) continue;
        engine::Handle<engine::Component> target(c.get());
        return [target, m] {
            if (engine::Component* comp = target.Get()) m->invoke(*comp, {});
        };
    }
    return {};
}

float GetMSTime() { return engine::Time::GameTime(); }

}  // namespace KvUtility

namespace TransformExtension {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

void Reset(Transform* trans) {
    if (trans) trans->Reset();
}

void Clear(Transform* trans) {
    if (!trans) return;
    const auto children = trans->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        engine::Engine::Current().DestroyImmediate((*it)->gameObject());
}

void DisableChild(Transform* trans) {
    if (!trans) return;
    for (auto* c : trans->Children()) c->gameObject()->SetActive(false);
}

namespace {

std::string WithoutClone(std::string name) {
    for (const char* tag : {"(Clone)", "(clone)"}) {
        for (size_t at = name.find(tag); at != std::string::npos; at = name.find(tag)) name.erase(at, std::string(tag).size());
    }
    return name;
}

// The root name the template file gives its object.
std::string TemplateRootName(const std::string& path) {
    try {
        auto j = engine::Resources::LoadJson(path);
        return j->value("name", std::string());
    } catch (const engine::ContentError&) {
        return "";
    }
}

GameObject* Fill(Transform* trans, const std::string& path, bool keepSame) {
    if (!trans) return nullptr;
    if (keepSame) {
        const std::string want = TemplateRootName(path);
        GameObject* found = nullptr;
        const auto children = trans->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            GameObject* child = (*it)->gameObject();
            if (!want.empty() && WithoutClone(child->Name()) == want) {
                child->SetActive(true);
                child->transform()->Reset();
                found = child;  // walking backwards, the last one kept is the lowest index
            } else {
                engine::Engine::Current().DestroyImmediate(child);
            }
        }
        if (found) return found;
    } else {
        Clear(trans);
    }
    GameObject* made = engine::Content::Instantiate(path, trans);
    made->transform()->Reset();
    return made;
}

}  // namespace

GameObject* FillObject(Transform* trans, const engine::TemplateRef& templ, bool keepSame) {
    return templ.Valid() ? Fill(trans, templ.path, keepSame) : nullptr;
}

GameObject* FillObjectFromResource(Transform* trans, const std::string& path, bool keepSame) {
    return Fill(trans, path, keepSame);
}

float AngleToPoint2D(const Transform* t, const Vec3& point) {
    if (!t) return 0;
    // In the screen plane: world up and world left.
    const Vec3 d = point - t->Position();
    const float a = engine::Angle(Vec3(0, 1, 0), d);
    return engine::Angle(Vec3(-1, 0, 0), d) < 90.f ? a : -a;
}

float AngleToTarget2D(const Transform* t, const Transform* target) {
    return target ? AngleToPoint2D(t, target->Position()) : 0.f;
}

void Align(Transform* trans, const Transform* target) {
    if (!trans || !target) return;
    trans->SetPosition(target->Position());
    trans->SetRotation(target->Rotation());
}

void LocalAlign(Transform* trans, const Transform* target) {
    if (!trans || !target) return;
    trans->SetLocalPosition(target->LocalPosition());
    trans->SetLocalRotation(target->LocalRotation());
}

}  // namespace TransformExtension
