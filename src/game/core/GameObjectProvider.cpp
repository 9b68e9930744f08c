/*
 * Keeps handles to scene objects in lists keyed by object name and opens, closes or destroys them
 * through those lists. Awake fills the stock from the prepared objects, the anchors' children and
 * the prepared state machines. Start-up, quit and kill by name go through ForEachOf, which passes
 * each live object to the matching call for a single object; that call checks the except tag and
 * picks between the object's KvObject and the plain engine action. A destroyed object leaves its
 * entry behind, so code that reads a handle has to expect null.
 */
#include "game/core/GameObjectProvider.h"

#include <algorithm>

#include "game/core/KvObject.h"
#include "game/core/PrefabProvider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/fsm/StateGraphRunner.h"

using engine::GameObject;

// Prepared objects go in before the anchors' children, which fixes the order in which GetObject
// hands out objects that share a name.
void GameObjectProvider::Awake() {
    if (!_instance)
        _instance.Reset(this);
    else if (_instance.Get() != this)
        engine::Engine::Current().Destroy(this);
    // Even a second provider stocks its lists: the stock is its own and goes with it.
    PreparedObjToStock();
    GrabObjectFromAnchor();
    PreparedFsmToStock();
}

void GameObjectProvider::OnEnable() {
    gameObject()->SetActive(false);
}

// A surplus provider that removes itself must not clear the handle to the one in use.
void GameObjectProvider::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

bool GameObjectProvider::IsExcepted(const GameObject* obj) {
    return obj->CompareTag(kGOPExceptTag);
}

template <class F>
void GameObjectProvider::ForEachOf(const std::string& oType, F&& fn) const {
    const auto* list = GetObjectList(oType);
    if (!list) return;
    // A start-up may stock nothing new, but a callee could remove an entry: walk a copy.
    const auto copy = *list;
    // Each handle is resolved just before its turn, so an object destroyed by an earlier call in
    // the same walk is skipped.
    for (const auto& h : copy)
        if (GameObject* obj = h.Get()) fn(obj);
}

// Files the object under the name it has now. A repeated insert is ignored, so an object that is
// both prepared and under an anchor appears once, and an existing cursor keeps its position. Null
// and nameless objects are dropped.
void GameObjectProvider::InsertObject(GameObject* obj) {
    if (!obj || obj->Name().empty()) return;
    auto& list = objectStock[obj->Name()];
    objectStockReadPoint.try_emplace(obj->Name(), 0);
    const bool held = std::any_of(list.begin(), list.end(), [&](const auto& h) { return h.Get() == obj; });
    if (!held) list.emplace_back(obj);
}

void GameObjectProvider::InsertObjectList(const std::vector<GameObject*>& objs) {
    for (GameObject* obj : objs) InsertObject(obj);
}

// Takes the direct children but not the anchor itself, and skips anchors that read as null.
void GameObjectProvider::GrabObjectFromAnchor() {
    for (const auto& anchor : grabAnchor) {
        GameObject* a = anchor.Get();
        if (!a) continue;
        for (engine::Transform* child : a->transform()->Children()) InsertObject(child->gameObject());
    }
}

void GameObjectProvider::PreparedObjToStock() {
    for (const auto& h : preparedObjects) InsertObject(h.Get());
}

void GameObjectProvider::PreparedFsmToStock() {
    for (const auto& h : preparedFSM) InsertFSM(h.Get());
}

// Keeps one runner per name: a later one with the same name replaces the earlier.
void GameObjectProvider::InsertFSM(fsm::StateGraphRunner* runner) {
    if (!runner) return;
    fsmStock[runner->gameObject()->Name()].Reset(runner);
}

fsm::StateGraphRunner* GameObjectProvider::GetFSM(const std::string& fsmName) const {
    auto it = fsmStock.find(fsmName);
    return it == fsmStock.end() ? nullptr : it->second.Get();
}

// With three entries the cursor gives 0, 1, 2; then 3 is past the end and it starts again at 0.
// The same check covers a list that RemoveObject has shortened. A destroyed entry still takes its
// turn and comes back as null, even when others of that name are alive.
GameObject* GameObjectProvider::GetObject(const std::string& oType) {
    auto it = objectStock.find(oType);
    if (it == objectStock.end() || it->second.empty()) return nullptr;
    auto rp = objectStockReadPoint.find(oType);
    if (rp == objectStockReadPoint.end()) return nullptr;
    if (rp->second >= static_cast<int>(it->second.size()) || rp->second < 0) rp->second = 0;
    GameObject* obj = it->second[static_cast<size_t>(rp->second)].Get();
    ++rp->second;
    return obj;
}

// Looks at the object's own active flag, so one that is hidden only by an inactive parent is
// passed over.
GameObject* GameObjectProvider::GetObjectNotActive(const std::string& oType) const {
    const auto* list = GetObjectList(oType);
    if (!list) return nullptr;
    for (const auto& h : *list)
        if (GameObject* obj = h.Get(); obj && !obj->ActiveSelf()) return obj;
    return nullptr;
}

// Hands out the stock's own list, not a copy: inserting or removing under that name during a walk
// can invalidate the iterators, which is why ForEachOf copies first.
const std::vector<engine::Handle<GameObject>>* GameObjectProvider::GetObjectList(
    const std::string& oType) const {
    auto it = objectStock.find(oType);
    return it == objectStock.end() ? nullptr : &it->second;
}

// Searches under the object's present name, so an object renamed since InsertObject is not found.
// The name and its cursor stay even when the list becomes empty; GetObject then answers null.
void GameObjectProvider::RemoveObject(GameObject* obj) {
    if (!obj) return;
    auto it = objectStock.find(obj->Name());
    if (it == objectStock.end()) return;
    auto& list = it->second;
    auto pos = std::find_if(list.begin(), list.end(), [&](const auto& h) { return h.Get() == obj; });
    if (pos != list.end()) list.erase(pos);
}

void GameObjectProvider::StartupObject(GameObject* obj, const std::optional<engine::Value>& arg) {
    if (!obj || IsExcepted(obj)) return;
    if (auto* kv = obj->GetComponent<KvObject>()) {
        if (arg)
            kv->Startup(*arg);
        else
            kv->Startup();
    } else {
        obj->SetActive(true);
    }
}

void GameObjectProvider::StartupObject(const std::string& oType, const std::optional<engine::Value>& arg) {
    ForEachOf(oType, [&](GameObject* obj) { StartupObject(obj, arg); });
}

// The children are read after the parent's start-up call. The except tag is checked per object: a
// tagged parent is skipped, but its untagged children still start.
void GameObjectProvider::StartupChildObject(const std::string& oType, const std::optional<engine::Value>&) {
    ForEachOf(oType, [](GameObject* obj) {
        StartupObject(obj, std::nullopt);
        const auto children = obj->transform()->Children();
        for (engine::Transform* child : children) StartupObject(child->gameObject(), std::nullopt);
    });
}

void GameObjectProvider::QuitObject(GameObject* obj) {
    if (!obj || IsExcepted(obj)) return;
    if (auto* kv = obj->GetComponent<KvObject>())
        kv->Quit();
    else
        obj->SetActive(false);
}

void GameObjectProvider::QuitObject(const std::string& oType) {
    ForEachOf(oType, [](GameObject* obj) { QuitObject(obj); });
}

void GameObjectProvider::QuitChildObject(const std::string& oType) {
    ForEachOf(oType, [](GameObject* obj) {
        QuitObject(obj);
        const auto children = obj->transform()->Children();
        for (engine::Transform* child : children) QuitObject(child->gameObject());
    });
}

void GameObjectProvider::DisableObject(const std::string& oType) {
    ForEachOf(oType, [](GameObject* obj) {
        if (!IsExcepted(obj)) obj->SetActive(false);
    });
}

void GameObjectProvider::DisableAllActivedObject() {
    DisableAllActivedObject({});
}

// `exceptObjct` holds stock names; a match spares the whole list under that name.
void GameObjectProvider::DisableAllActivedObject(const std::vector<std::string>& exceptObjct) {
    for (const auto& [name, list] : objectStock) {
        if (std::find(exceptObjct.begin(), exceptObjct.end(), name) != exceptObjct.end()) continue;
        for (const auto& h : list)
            if (GameObject* obj = h.Get(); obj && obj->ActiveSelf() && !IsExcepted(obj))
                obj->SetActive(false);
    }
}

void GameObjectProvider::QuitAllActivedObject() {
    QuitAllActivedObject({});
}

void GameObjectProvider::QuitAllActivedObject(const std::vector<std::string>& exceptObjct) {
    // Quitting may run a screen's own close logic, which may ask the provider for more; collect
    // first so the walk never sees a stock that changed under it.
    std::vector<GameObject*> open;
    for (const auto& [name, list] : objectStock) {
        if (std::find(exceptObjct.begin(), exceptObjct.end(), name) != exceptObjct.end()) continue;
        for (const auto& h : list)
            if (GameObject* obj = h.Get(); obj && obj->ActiveSelf()) open.push_back(obj);
    }
    // Handles rather than raw pointers, because quitting one screen may destroy another that is
    // still waiting here; it then reads as null and is skipped. Tagged objects are collected too,
    // but QuitObject turns them away.
    std::vector<engine::Handle<GameObject>> handles(open.begin(), open.end());
    for (const auto& h : handles)
        if (GameObject* obj = h.Get()) QuitObject(obj);
}

// A KvObject decides for itself when to go: KvAnimateClose::Kill, for one, can play an exit
// animation first, so the object may outlive this call.
void GameObjectProvider::KillObject(GameObject* obj) {
    if (!obj || IsExcepted(obj)) return;
    if (auto* kv = obj->GetComponent<KvObject>()) {
        kv->Kill();
        return;
    }
    auto& eng = engine::Engine::Current();
    if (engine::Time::TimeScale() > 0)
        eng.Destroy(obj, 0.001f);
    else
        eng.Destroy(obj);
}

void GameObjectProvider::KillObject(const std::string& oType) {
    ForEachOf(oType, [](GameObject* obj) { KillObject(obj); });
}

// An empty tag means no parent and starts no search.
static GameObject* TaggedObject(const std::string& tag) {
    return tag.empty() ? nullptr : engine::Engine::Current().FindWithTag(tag);
}

GameObject* GameObjectProvider::InstanceResource(const std::string& oType,
                                                 const std::optional<engine::Value>& arg,
                                                 GameObject* parentObj) {
    return PrefabProvider::InstancePrefab(engine::TemplateRef{oType}, arg, parentObj);
}

GameObject* GameObjectProvider::InstanceResource(const std::string& oType,
                                                 const std::optional<engine::Value>& arg,
                                                 const std::string& parentTag) {
    return InstanceResource(oType, arg, TaggedObject(parentTag));
}

GameObject* GameObjectProvider::InstanceResource(const std::string& oType, const engine::Vec3& pos,
                                                 const engine::Quat& rot,
                                                 const std::optional<engine::Value>& arg,
                                                 GameObject* parentObj) {
    return PrefabProvider::InstancePrefab(engine::TemplateRef{oType}, pos, rot, arg, parentObj);
}

GameObject* GameObjectProvider::InstanceResource(const std::string& oType, const engine::Vec3& pos,
                                                 const engine::Quat& rot,
                                                 const std::optional<engine::Value>& arg,
                                                 const std::string& parentTag) {
    return InstanceResource(oType, pos, rot, arg, TaggedObject(parentTag));
}
