#include "platform/engine/ContentLoader.h"

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeRegistry.h"

namespace engine::Content {
namespace {

using json = nlohmann::json;

// The objects made from one file, for resolving that file's references.
struct FileScope {
    std::string file;
    std::vector<std::pair<std::string, GameObject*>> roots;  // names as the file wrote them

    GameObject* Resolve(const std::string& path) const {
        const size_t slash = path.find('/');
        const std::string first = path.substr(0, slash);
        for (auto& [name, go] : roots) {
            if (name != first || !go->Alive()) continue;
            if (slash == std::string::npos) return go;
            if (Transform* t = go->transform()->Find(path.substr(slash + 1))) return t->gameObject();
        }
        return nullptr;
    }
};

struct FieldJob {
    Component* component;
    const FieldInfo* field;
    const json* value;
    std::shared_ptr<FileScope> scope;
    ContentWhere where;
};

class Builder {
public:
    Builder(Scene* scene, std::function<GameObject*(int64_t)> resolveId = nullptr)
        : _scene(scene), _resolveId(std::move(resolveId)) {}

    GameObject* Build(const json& o, const std::shared_ptr<FileScope>& scope, Transform* parent, bool isRoot,
                      int depth = 0) {
        ContentWhere where{scope->file, o.is_object() ? o.value("name", std::string()) : "", "", ""};
        if (!o.is_object()) ThrowContentError(where, "an object must be a JSON object");
        if (depth > 64) ThrowContentError(where, "objects nested too deeply (or a template includes itself)");
        GameObject* go = nullptr;
        if (o.contains("template")) {
            if (!o["template"].is_string()) ThrowContentError(where, "'template' must be a path");
            const std::string path = o["template"].get<std::string>();
            auto tj = LoadTemplateJson(path, where);
            auto inner = std::make_shared<FileScope>();
            inner->file = TemplateFile(path);
            go = Build(*tj, inner, parent, true, depth + 1);
            _keep.push_back(tj);
            ApplyObjectHeader(go, o, where, /*isTemplateOverride=*/true);
        } else {
            const std::string name = o.value("name", std::string("GameObject"));
            go = Engine::Current().CreateObject(name, _scene);
            _created.push_back(go);
            if (parent) go->transform()->SetParent(parent, false);
            ApplyObjectHeader(go, o, where, false);
        }
        if (isRoot) scope->roots.emplace_back(o.value("name", go->Name()), go);
        if (o.contains("components")) {
            const json& comps = o["components"];
            if (!comps.is_array()) ThrowContentError(where, "'components' must be a list");
            for (const json& cj : comps) AddComponent(go, cj, scope, where, o.contains("template"));
        }
        if (o.contains("children")) {
            const json& children = o["children"];
            if (!children.is_array()) ThrowContentError(where, "'children' must be a list");
            for (const json& ch : children) Build(ch, scope, go->transform(), false, depth + 1);
        }
        return go;
    }

    void Wire() {
        for (auto& job : _jobs) {
            if (!job.component->Alive()) continue;
            LoadContext ctx;
            ctx.where = job.where;
            auto scope = job.scope;
            ctx.resolveObject = [scope](const std::string& p) { return scope->Resolve(p); };
            ctx.resolveId = _resolveId;
            job.field->read(*job.component, *job.value, ctx);
        }
        _jobs.clear();
    }

    // Undoes a failed build: nothing has been awoken yet, so no callbacks run.
    void Discard() {
        std::vector<GameObject*> roots;
        for (auto* go : _created)
            if (go->Alive() && (!go->transform()->Parent() || !Contains(go->transform()->Parent()->gameObject())))
                roots.push_back(go);
        for (auto* r : roots)
            if (r->Alive()) Engine::Current().DestroyImmediate(r);
        _created.clear();
    }

private:
    bool Contains(GameObject* g) const {
        for (auto* c : _created)
            if (c == g) return true;
        return false;
    }

    static std::string TemplateFile(const std::string& path) {
        return path.size() > 5 && path.ends_with(".json") ? path : path + ".json";
    }

    std::shared_ptr<const json> LoadTemplateJson(const std::string& path, const ContentWhere& where) {
        try {
            return Resources::LoadJson(path);
        } catch (const ContentError& e) {
            ThrowContentError(where, std::string("template '") + path + "': " + e.what());
        }
    }

    void ApplyObjectHeader(GameObject* go, const json& o, ContentWhere where, bool isOverride) {
        static const char* known[] = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                      "components", "children", "template"};
        for (auto it = o.begin(); it != o.end(); ++it) {
            bool ok = false;
            for (const char* k : known) ok = ok || it.key() == k;
            if (!ok) ThrowContentError(where, "unknown key '" + it.key() + "'");
        }
        LoadContext ctx;
        ctx.where = where;
        if (isOverride && o.contains("name")) {
            if (!o["name"].is_string()) ThrowContentError(where, "'name' must be a string");
            go->SetName(o["name"].get<std::string>());
        }
        if (o.contains("tag")) {
            if (!o["tag"].is_string()) ThrowContentError(where, "'tag' must be a string");
            go->SetTag(o["tag"].get<std::string>());
        }
        if (o.contains("layer")) {
            const json& l = o["layer"];
            int layer = -1;
            if (l.is_number_integer()) layer = l.get<int>();
            if (l.is_string()) layer = Layers::NameToLayer(l.get<std::string>());
            if (layer < 0 || layer >= Layers::kCount) ThrowContentError(where, "unknown layer " + l.dump());
            go->SetLayer(layer);
        }
        Transform* t = go->transform();
        if (o.contains("position")) {
            Vec3 p;
            FieldCodec<Vec3>::Read(p, o["position"], ctx);
            t->SetLocalPosition(p);
        }
        if (o.contains("rotation")) {
            Quat q;
            FieldCodec<Quat>::Read(q, o["rotation"], ctx);
            t->SetLocalRotation(q);
        }
        if (o.contains("scale")) {
            Vec3 s;
            FieldCodec<Vec3>::Read(s, o["scale"], ctx);
            t->SetLocalScale(s);
        }
        if (o.contains("active")) {
            if (!o["active"].is_boolean()) ThrowContentError(where, "'active' must be true or false");
            go->SetActive(o["active"].get<bool>());
        }
    }

    void AddComponent(GameObject* go, const json& cj, const std::shared_ptr<FileScope>& scope, ContentWhere where,
                      bool overrideExisting) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
            ThrowContentError(where, "a component needs a \"type\"");
        const std::string type = cj["type"].get<std::string>();
        where.component = type;
        const TypeInfo* info = TypeRegistry::Instance().Find(type);
        if (!info) ThrowContentError(where, "unknown component type");
        Component* c = nullptr;
        if (overrideExisting)
            for (auto& existing : go->Components())
                if (const Component& e = *existing; e.Alive() && std::type_index(typeid(e)) == info->type) c = existing.get();
        if (!c) {
            if (!info->create) ThrowContentError(where, "component type cannot be created");
            c = go->AddComponent(info->create());
        }
        for (auto it = cj.begin(); it != cj.end(); ++it) {
            if (it.key() == "type") continue;
            if (it.key() == "enabled") {
                if (!it->is_boolean()) ThrowContentError(where, "'enabled' must be true or false");
                c->SetEnabled(it->get<bool>());
                continue;
            }
            const FieldInfo* f = info->FindField(it.key());
            ContentWhere fw = where;
            fw.field = it.key();
            if (!f) ThrowContentError(fw, "unknown field");
            _jobs.push_back({c, f, &it.value(), scope, fw});
        }
    }

    Scene* _scene;
    std::function<GameObject*(int64_t)> _resolveId;
    std::vector<FieldJob> _jobs;
    std::vector<GameObject*> _created;
    std::vector<std::shared_ptr<const json>> _keep;  // templates whose JSON the jobs point into
};

// Runs a build inside an activation batch; on failure removes what was made and rethrows.
template <class F>
GameObject* Guarded(Builder& b, F&& build) {
    Engine& eng = Engine::Current();
    eng.BeginBatch();
    GameObject* root = nullptr;
    try {
        root = build();
        b.Wire();
    } catch (...) {
        b.Discard();
        eng.EndBatch();
        throw;
    }
    eng.EndBatch();
    return root;
}

}  // namespace

void BuildObjects(const json& sceneJson, const std::string& fileName, Scene* scene) {
    ContentWhere where{fileName, "", "", ""};
    if (!sceneJson.is_object() || !sceneJson.contains("objects") || !sceneJson["objects"].is_array())
        ThrowContentError(where, "a scene needs an \"objects\" list");
    Builder b(scene);
    auto scope = std::make_shared<FileScope>();
    scope->file = fileName;
    Guarded(b, [&]() -> GameObject* {
        for (const json& o : sceneJson["objects"]) b.Build(o, scope, nullptr, true);
        return nullptr;
    });
}

void BuildScene(Scene& scene) {
    const std::string file = scene.path.ends_with(".json") ? scene.path : scene.path + ".json";
    auto j = Resources::LoadJson(file);
    BuildObjects(*j, file, &scene);
}

void InstallScenes(Engine& engine, const std::string& listPath) {
    auto j = Resources::LoadJson(listPath);
    ContentWhere where{listPath, "", "", ""};
    if (!j->is_object() || !j->contains("scenes") || !(*j)["scenes"].is_array())
        ThrowContentError(where, "expected {\"scenes\": [...]}");
    std::vector<std::pair<std::string, std::string>> list;
    for (const json& s : (*j)["scenes"]) {
        if (!s.is_object() || !s.contains("name") || !s.contains("path") || !s["name"].is_string() ||
            !s["path"].is_string())
            ThrowContentError(where, "each scene needs a \"name\" and a \"path\"");
        list.emplace_back(s["name"].get<std::string>(), s["path"].get<std::string>());
    }
    engine.SetSceneList(std::move(list));
    engine.SetSceneBuilder([](Scene& scene) { BuildScene(scene); });
}

GameObject* Instantiate(const std::string& path, Transform* parent) {
    ContentWhere where{path, "", "", ""};
    if (path.empty()) ThrowContentError(where, "no template given");
    std::shared_ptr<const json> tj;
    try {
        tj = Resources::LoadJson(path);
    } catch (const ContentError& e) {
        throw ContentError(std::string("template: ") + e.what());
    }
    Builder b(Engine::Current().ActiveScene());
    auto scope = std::make_shared<FileScope>();
    scope->file = path.ends_with(".json") ? path : path + ".json";
    GameObject* root = Guarded(b, [&] { return b.Build(*tj, scope, parent, true); });
    root->SetName(root->Name() + "(Clone)");
    return root;
}

GameObject* Instantiate(const TemplateRef& templ, Transform* parent) { return Instantiate(templ.path, parent); }

namespace {

void DescribeInto(const GameObject* go, const GameObject* root, json& out) {
    const Transform* t = go->transform();
    out["name"] = go->Name();
    out["tag"] = go->Tag();
    out["layer"] = go->Layer();
    out["active"] = go->ActiveSelf();
    const Vec3 p = t->LocalPosition(), e = t->LocalEulerAngles(), s = t->LocalScale();
    out["position"] = {p.x, p.y, p.z};
    out["rotation"] = {e.x, e.y, e.z};
    out["scale"] = {s.x, s.y, s.z};
    SaveContext ctx;
    ctx.refer = [root](const GameObject* target) -> json {
        // Inside the copied tree: a path from its root; outside: the live object's id.
        std::vector<std::string> names;
        const Transform* cur = target->transform();
        while (cur && cur->gameObject() != root) {
            names.push_back(cur->gameObject()->Name());
            cur = cur->Parent();
        }
        if (!cur) return {{"id", target->InstanceId()}};
        std::string path = root->Name();
        for (auto it = names.rbegin(); it != names.rend(); ++it) path += "/" + *it;
        return {{"object", path}};
    };
    json comps = json::array();
    for (auto& c : go->Components()) {
        if (!c->Alive()) continue;
        const Component& comp = *c;
        const TypeInfo* info = TypeRegistry::Instance().FindByType(typeid(comp));
        if (!info)
            ThrowContentError({"", go->Name(), typeid(comp).name(), ""}, "cannot copy a component of an unregistered type");
        json cj;
        cj["type"] = info->name;
        cj["enabled"] = c->Enabled();
        for (const FieldInfo* f : info->AllFields()) cj[f->name] = f->write(*c, ctx);
        comps.push_back(std::move(cj));
    }
    out["components"] = std::move(comps);
    json children = json::array();
    for (auto* ch : t->Children()) {
        json cj;
        DescribeInto(ch->gameObject(), root, cj);
        children.push_back(std::move(cj));
    }
    out["children"] = std::move(children);
}

}  // namespace

json Describe(const GameObject* root) {
    json out;
    DescribeInto(root, root, out);
    return out;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    json j = Describe(original);
    auto resolveId = [](int64_t id) -> GameObject* {
        for (auto* g : Engine::Current().AllObjects())
            if (g->InstanceId() == id) return g;
        return nullptr;
    };
    Builder b(Engine::Current().ActiveScene(), resolveId);
    auto scope = std::make_shared<FileScope>();
    scope->file = "copy of " + original->Name();
    GameObject* root = Guarded(b, [&] { return b.Build(j, scope, parent, true); });
    root->SetName(original->Name() + "(Clone)");
    return root;
}

}  // namespace engine::Content
