#include "platform/engine/ContentLoader.h"

#include <functional>
#include <memory>
#include <string_view>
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
        const std::string_view first = std::string_view(path).substr(0, slash);
        std::string rest;  // made once, for the first root of that name
        for (auto& [name, go] : roots) {
            if (name != first || !go->Alive()) continue;
            if (slash == std::string::npos) return go;
            if (rest.empty()) rest = path.substr(slash + 1);
            if (Transform* t = go->transform()->Find(rest)) return t->gameObject();
        }
        return nullptr;
    }
};

// Where an object of a content file is, named lazily (see Builder::Build).
struct ObjectWhere {
    const std::string* file;
    const std::string* name;  // null when the object has none
    ContentWhere Make() const { return {*file, name ? *name : std::string(), "", ""}; }
};

// A field value waiting for every object of the build to exist. Everything it names lives in the
// JSON the builder keeps and in the builder's scopes, so a job holds only pointers: a content build
// makes thousands of these, and copying the file, object and field names into each one cost more
// than reading the values.
struct FieldJob {
    Component* component;
    const FieldInfo* field;
    const json* value;
    const FileScope* scope;
    const std::string* object;     // the object's name as the file wrote it; null when it has none
    const std::string* type;       // the component's type name
    const std::string* fieldName;  // the key of the value
};

// The keys of one object, found in a single walk over its members: an object has a handful of
// keys, and looking each of the ten up in the JSON's map (and then checking every member against
// the known names) compared the same strings over and over in every scene load and template copy.
struct ObjectKeys {
    const json* name = nullptr;
    const json* tag = nullptr;
    const json* layer = nullptr;
    const json* active = nullptr;
    const json* position = nullptr;
    const json* rotation = nullptr;
    const json* scale = nullptr;
    const json* components = nullptr;
    const json* children = nullptr;
    const json* templ = nullptr;
    const std::string* unknown = nullptr;  // the first key that is none of these, in the map's order

    void Scan(const json& o) {
        for (auto it = o.begin(); it != o.end(); ++it) {
            const std::string& key = it.key();
            const json* value = &it.value();
            const json** slot = SlotOf(key);
            if (slot)
                *slot = value;
            else if (!unknown)
                unknown = &key;
        }
    }

private:
    const json** SlotOf(std::string_view key) {
        switch (key.size()) {
            case 3: return key == "tag" ? &tag : nullptr;
            case 4: return key == "name" ? &name : nullptr;
            case 5: return key == "layer" ? &layer : key == "scale" ? &scale : nullptr;
            case 6: return key == "active" ? &active : nullptr;
            case 8:
                return key == "position"   ? &position
                       : key == "rotation" ? &rotation
                       : key == "children" ? &children
                       : key == "template" ? &templ
                                           : nullptr;
            case 10: return key == "components" ? &components : nullptr;
            default: return nullptr;
        }
    }
};

class Builder {
public:
    Builder(Scene* scene, std::function<GameObject*(int64_t)> resolveId = nullptr)
        : _scene(scene), _resolveId(std::move(resolveId)) {}

    GameObject* Build(const json& o, const std::shared_ptr<FileScope>& scope, Transform* parent, bool isRoot,
                      int depth = 0) {
        // The object's place in the file, spelled out only when something goes wrong: most objects
        // load without fault and copying the names for each one showed up in every load.
        const bool isObject = o.is_object();
        ObjectKeys keys;
        if (isObject) keys.Scan(o);
        const json* nameJson = keys.name;
        const std::string* objectName = nullptr;
        if (nameJson) {
            // As json::value does: a name that is not a string is a type fault of the JSON itself.
            if (!nameJson->is_string()) (void)o.value("name", std::string());
            objectName = &nameJson->get_ref<const std::string&>();
        }
        const ObjectWhere where{&scope->file, objectName};
        if (!isObject) ThrowContentError(where.Make(), "an object must be a JSON object");
        if (depth > 64) ThrowContentError(where.Make(), "objects nested too deeply (or a template includes itself)");
        GameObject* go = nullptr;
        const json* templ = keys.templ;
        const bool isInstance = templ != nullptr;
        if (isInstance) {
            if (!templ->is_string()) ThrowContentError(where.Make(), "'template' must be a path");
            const std::string& path = templ->get_ref<const std::string&>();
            auto tj = LoadTemplateJson(path, where);
            auto inner = std::make_shared<FileScope>();
            inner->file = TemplateFile(path);
            _scopes.push_back(inner);
            go = Build(*tj, inner, parent, true, depth + 1);
            _keep.push_back(tj);
            ApplyObjectHeader(go, keys, where, /*isTemplateOverride=*/true);
        } else {
            go = Engine::Current().CreateObject(objectName ? *objectName : std::string("GameObject"), _scene);
            _created.push_back(go);
            if (parent) go->transform()->SetParent(parent, false);
            ApplyObjectHeader(go, keys, where, false);
        }
        if (isRoot) scope->roots.emplace_back(objectName ? *objectName : go->Name(), go);
        if (const json* comps = keys.components) {
            if (!comps->is_array()) ThrowContentError(where.Make(), "'components' must be a list");
            for (const json& cj : *comps) AddComponent(go, cj, scope.get(), where, isInstance);
        }
        if (const json* children = keys.children) {
            if (!children->is_array()) ThrowContentError(where.Make(), "'children' must be a list");
            for (const json& ch : *children) Build(ch, scope, go->transform(), false, depth + 1);
        }
        return go;
    }

    void Wire() {
        // One context for every job: its strings keep their storage from one job to the next.
        const FileScope* current = nullptr;
        LoadContext ctx;
        ctx.resolveObject = [&current](const std::string& p) { return current->Resolve(p); };
        ctx.resolveId = _resolveId;
        // The jobs come a component's fields at a time, so the file, object and type names are
        // copied in only when they change; no codec writes to its context's place.
        const std::string* object = nullptr;
        const std::string* type = nullptr;
        bool first = true;
        for (auto& job : _jobs) {
            if (!job.component->Alive()) continue;
            if (first || job.scope != current) ctx.where.file = job.scope->file;
            current = job.scope;
            if (first || job.object != object) {
                if (job.object)
                    ctx.where.object = *job.object;
                else
                    ctx.where.object.clear();
                object = job.object;
            }
            if (first || job.type != type) ctx.where.component = *job.type;
            type = job.type;
            first = false;
            ctx.where.field = *job.fieldName;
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

    std::shared_ptr<const json> LoadTemplateJson(const std::string& path, const ObjectWhere& where) {
        try {
            return Resources::LoadJson(path);
        } catch (const ContentError& e) {
            ThrowContentError(where.Make(), std::string("template '") + path + "': " + e.what());
        }
    }

    // A position, rotation or scale: three numbers, read without a context unless they are not.
    static void ReadTriple(float* out, const json& j, const ObjectWhere& where) {
        if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number()) {
            for (size_t i = 0; i < 3; ++i) out[i] = j[i].get<float>();
            return;
        }
        LoadContext ctx;
        ctx.where = where.Make();
        ReadFloats(out, 3, j, ctx);
    }

    void ApplyObjectHeader(GameObject* go, const ObjectKeys& keys, const ObjectWhere& where, bool isOverride) {
        if (keys.unknown) ThrowContentError(where.Make(), "unknown key '" + *keys.unknown + "'");
        if (isOverride)
            if (const json* n = keys.name) {
                if (!n->is_string()) ThrowContentError(where.Make(), "'name' must be a string");
                go->SetName(n->get<std::string>());
            }
        if (const json* tag = keys.tag) {
            if (!tag->is_string()) ThrowContentError(where.Make(), "'tag' must be a string");
            go->SetTag(tag->get<std::string>());
        }
        if (const json* lj = keys.layer) {
            const json& l = *lj;
            int layer = -1;
            if (l.is_number_integer()) layer = l.get<int>();
            if (l.is_string()) layer = Layers::NameToLayer(l.get<std::string>());
            if (layer < 0 || layer >= Layers::kCount) ThrowContentError(where.Make(), "unknown layer " + l.dump());
            go->SetLayer(layer);
        }
        Transform* t = go->transform();
        if (const json* pj = keys.position) {
            Vec3 p;
            ReadTriple(&p.x, *pj, where);
            t->SetLocalPosition(p);
        }
        if (const json* rj = keys.rotation) {
            Vec3 e;
            ReadTriple(&e.x, *rj, where);
            t->SetLocalRotation(EulerToQuat(e));
        }
        if (const json* sj = keys.scale) {
            Vec3 sc;
            ReadTriple(&sc.x, *sj, where);
            t->SetLocalScale(sc);
        }
        if (const json* a = keys.active) {
            if (!a->is_boolean()) ThrowContentError(where.Make(), "'active' must be true or false");
            go->SetActive(a->get<bool>());
        }
    }

    void AddComponent(GameObject* go, const json& cj, const FileScope* scope, const ObjectWhere& where,
                      bool overrideExisting) {
        const json* typeJson = nullptr;
        if (cj.is_object())
            if (auto t = cj.find("type"); t != cj.end() && t->is_string()) typeJson = &*t;
        if (!typeJson) ThrowContentError(where.Make(), "a component needs a \"type\"");
        const std::string& type = typeJson->get_ref<const std::string&>();
        const auto fail = [&](const std::string* field, const std::string& what) {
            ContentWhere w = where.Make();
            w.component = type;
            if (field) w.field = *field;
            ThrowContentError(w, what);
        };
        const TypeInfo* info = TypeRegistry::Instance().Find(type);
        if (!info) fail(nullptr, "unknown component type");
        Component* c = nullptr;
        if (overrideExisting)
            for (auto& existing : go->Components())
                if (const Component& e = *existing; e.Alive() && std::type_index(typeid(e)) == info->type) c = existing.get();
        if (!c) {
            if (!info->create) fail(nullptr, "component type cannot be created");
            c = go->AddComponent(info->create());
        }
        for (auto it = cj.begin(); it != cj.end(); ++it) {
            const std::string& key = it.key();
            if (std::string_view(key) == "type") continue;
            if (std::string_view(key) == "enabled") {
                if (!it->is_boolean()) fail(nullptr, "'enabled' must be true or false");
                c->SetEnabled(it->get<bool>());
                continue;
            }
            const FieldInfo* f = info->FindField(key);
            if (!f) fail(&key, "unknown field");
            _jobs.push_back({c, f, &it.value(), scope, where.name, &type, &key});
        }
    }

    Scene* _scene;
    std::function<GameObject*(int64_t)> _resolveId;
    std::vector<FieldJob> _jobs;
    std::vector<GameObject*> _created;
    std::vector<std::shared_ptr<const json>> _keep;  // templates whose JSON the jobs point into
    std::vector<std::shared_ptr<FileScope>> _scopes;  // the templates' scopes, which the jobs point to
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
