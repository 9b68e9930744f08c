/*
 * Finds templates by short name and builds copies of them for callers. The forms taking a name or
 * a tag resolve it first and then hand over to the two forms that do the work: make the copy,
 * place it, then start it with the optional argument. One provider at a time is reachable through
 * a shared handle, which Awake claims and OnDestroy gives up.
 */
#include "game/core/PrefabProvider.h"

#include <iostream>

#include "game/core/KvObject.h"
#include "game/core/KvUtilityScene.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

using engine::GameObject;

void PrefabProvider::Awake() {
    // The first live provider keeps the handle. A later one destroys its own game object and
    // returns before it can replace the first.
    if (_instance && _instance.Get() != this) {
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
}

void PrefabProvider::OnEnable() {
    gameObject()->SetActive(false);
}

void PrefabProvider::OnDestroy() {
    // The check matters for a rejected duplicate: its destruction must not clear the handle of the
    // provider still in use.
    if (_instance.Get() == this) _instance.Reset();
}

// Drops the folders first, then ".json" only where it ends the name: "templates/ui/dlg.json"
// becomes "dlg", while "dlg.json.bak" stays whole. Letter case is kept, so lookups are
// case-sensitive.
std::string PrefabProvider::TemplateName(const engine::TemplateRef& templ) {
    std::string name = templ.path;
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
    if (auto dot = name.rfind(".json"); dot != std::string::npos && dot + 5 == name.size()) name.erase(dot);
    return name;
}

std::optional<engine::TemplateRef> PrefabProvider::GetPrefabObject(const std::string& oType) const {
    if (oType.empty()) return std::nullopt;
    for (const auto& t : prefabObject)
        if (t.Valid() && TemplateName(t) == oType) return t;
    return std::nullopt;
}

std::optional<std::vector<engine::TemplateRef>> PrefabProvider::GetPrefabObjects(
    const std::string& oType) const {
    std::vector<engine::TemplateRef> found;
    if (!oType.empty())
        for (const auto& t : prefabObject)
            if (t.Valid() && TemplateName(t) == oType) found.push_back(t);
    if (found.empty()) return std::nullopt;
    return found;
}

// A template that cannot be built is reported and answers no object: a broken pop-up must not take
// the screen that asked for it down with it.
static GameObject* MakeCopy(const engine::TemplateRef& obj) {
    if (!obj.Valid()) return nullptr;
    // Only ContentError is turned into null; other exceptions pass through to the caller.
    try {
        return engine::Content::Instantiate(obj);
    } catch (const engine::ContentError& e) {
        std::cerr << "template " << obj.path << ": " << e.what() << '\n';
        return nullptr;
    }
}

// Without an argument Startup is not called at all, and a copy that has no KvObject is left as it
// is.
static void StartCopy(GameObject* copy, const std::optional<engine::Value>& arg) {
    if (!arg) return;
    if (auto* kv = copy->GetComponent<KvObject>()) kv->Startup(*arg);
}

GameObject* PrefabProvider::InstancePrefab(const engine::TemplateRef& obj,
                                           const std::optional<engine::Value>& arg,
                                           GameObject* parentObject) {
    GameObject* copy = MakeCopy(obj);
    if (!copy) return nullptr;
    // Parenting comes before StartCopy, so Startup already runs with the copy in its place in the
    // scene.
    if (parentObject) KvUtility::setToChild(copy, parentObject, true);
    StartCopy(copy, arg);
    return copy;
}

GameObject* PrefabProvider::InstancePrefab(const engine::TemplateRef& obj, const engine::Vec3& pos,
                                           const engine::Quat& rot, const std::optional<engine::Value>& arg,
                                           GameObject* parentObject) {
    GameObject* copy = MakeCopy(obj);
    if (!copy) return nullptr;
    engine::Transform* t = copy->transform();
    if (parentObject) {
        // The parent is set first because the local values that follow are relative to it. Scale
        // is forced to 1 only on this branch; a copy without a parent keeps the scale it was built
        // with.
        t->SetParent(parentObject->transform(), false);
        t->SetLocalPosition(pos);
        t->SetLocalRotation(rot);
        t->SetLocalScale(engine::Vec3(1));
    } else {
        t->SetPosition(pos);
        t->SetRotation(rot);
    }
    StartCopy(copy, arg);
    return copy;
}

GameObject* PrefabProvider::InstancePrefab(const engine::TemplateRef& obj,
                                           const std::optional<engine::Value>& arg,
                                           const std::string& parentTag) {
    // A tag that finds nothing gives a null parent, so the copy is still made, just without one.
    GameObject* parent = parentTag.empty() ? nullptr : engine::Engine::Current().FindWithTag(parentTag);
    return InstancePrefab(obj, arg, parent);
}

GameObject* PrefabProvider::InstancePrefab(const std::string& oType, const std::optional<engine::Value>& arg,
                                           GameObject* parentObject) const {
    // An unknown name gives null without building anything or writing to the error log.
    auto t = GetPrefabObject(oType);
    return t ? InstancePrefab(*t, arg, parentObject) : nullptr;
}

GameObject* PrefabProvider::InstancePrefab(const std::string& oType, const std::optional<engine::Value>& arg,
                                           const std::string& parentTag) const {
    auto t = GetPrefabObject(oType);
    return t ? InstancePrefab(*t, arg, parentTag) : nullptr;
}

GameObject* PrefabProvider::InstancePrefab(const std::string& oType, const engine::Vec3& pos,
                                           const engine::Quat& rot, const std::optional<engine::Value>& arg,
                                           GameObject* parentObject) const {
    auto t = GetPrefabObject(oType);
    return t ? InstancePrefab(*t, pos, rot, arg, parentObject) : nullptr;
}
