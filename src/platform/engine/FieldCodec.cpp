/*
 * Reads colours, template references and object references from JSON, along with the fixed-length
 * number lists that the vector, rotation and colour codecs share. A value of the wrong shape ends
 * in the load context's Fail, which does not return. Object references become pointers, and
 * pointers become JSON again, through callbacks held in the contexts.
 */
#include "platform/engine/FieldCodec.h"

#include "platform/engine/GameObject.h"

namespace engine {

// Each number is stored as soon as it passes, so [1, 2, "x"] with n = 3 sets out[0] and out[1]
// before failing; a wrong length writes nothing.
void ReadFloats(float* out, int n, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array() || static_cast<int>(j.size()) != n)
        ctx.Fail("expected a list of " + std::to_string(n) + " numbers");
    for (int i = 0; i < n; ++i) {
        if (!j[static_cast<size_t>(i)].is_number()) ctx.Fail("expected a list of " + std::to_string(n) + " numbers");
        out[i] = j[static_cast<size_t>(i)].get<float>();
    }
}

void FieldCodec<Color>::Read(Color& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_string()) {
        if (!ParseColor(j.get<std::string>(), out)) ctx.Fail("bad colour '" + j.get<std::string>() + "'");
        return;
    }
    // Three numbers take alpha 1: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
    if (j.is_array() && j.size() == 3) {
        float v[3];
        ReadFloats(v, 3, j, ctx);
        out = {v[0], v[1], v[2], 1};
        return;
    }
    ReadFloats(&out.r, 4, j, ctx);
}

void FieldCodec<TemplateRef>::Read(TemplateRef& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (j.is_string()) {
        out.path = j.get<std::string>();
        return;
    }
    if (!j.is_object() || !j.contains("template") || !j["template"].is_string())
        ctx.Fail("expected {\"template\": \"path\"}");
    out.path = j["template"].get<std::string>();
}

GameObject* ReadObjectRef(const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) return nullptr;
    // One lookup per key and the path read in place: references are among the most common fields
    // of every template copy.
    if (j.is_object()) {
        // The path form wins when both keys are present, and an unset resolver counts as not
        // found.
        if (auto o = j.find("object"); o != j.end() && o->is_string()) {
            const std::string& path = o->get_ref<const std::string&>();
            GameObject* go = ctx.resolveObject ? ctx.resolveObject(path) : nullptr;
            if (!go) ctx.Fail("no object at '" + path + "'");
            return go;
        }
        if (auto id = j.find("id"); id != j.end() && id->is_number_integer()) {
            GameObject* go = ctx.resolveId ? ctx.resolveId(id->get<int64_t>()) : nullptr;
            return go;  // an outside object that is gone by now reads as none
        }
    }
    ctx.Fail("expected {\"object\": \"path\"} or null");
}

// Without a refer callback the instance id is written, the form that resolveId handles on reading.
nlohmann::json WriteObjectRef(const GameObject* go, SaveContext& ctx) {
    if (!go) return nullptr;
    if (ctx.refer) return ctx.refer(go);
    return {{"id", go->InstanceId()}};
}

}  // namespace engine
