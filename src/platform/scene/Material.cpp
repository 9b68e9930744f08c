/*
 * Stores a material as a shader name plus tables of named properties, and converts it to and from
 * JSON. FromJson is strict and throws on an unknown key or a wrong type, so callers never receive
 * a partly read material. The field codec builds on this: Read accepts null, a material name or an
 * inline object and reports failures through the load context. Write picks the matching form,
 * using a name when Materials has a key for the material.
 */
#include "platform/scene/Material.h"

#include <cctype>
#include <stdexcept>

#include "platform/engine/ContentError.h"
#include "platform/engine/FieldCodec.h"
#include "platform/scene/Materials.h"

namespace engine {

namespace {

// Only `s` is lowered, so `word` must already be lower case. It matches anywhere in the text, even
// inside a longer word. The unsigned char cast is needed because tolower is undefined for negative
// values other than EOF.
bool ContainsWord(const std::string& s, const char* word) {
    std::string lower;
    for (char c : s) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find(word) != std::string::npos;
}

Color ReadColor(const nlohmann::json& j, const std::string& what) {
    Color c;
    if (j.is_string()) {
        if (!ParseColor(j.get<std::string>(), c)) throw std::runtime_error(what + ": bad colour");
        return c;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        throw std::runtime_error(what + ": expected a colour");
    // Alpha starts at 1, so a colour of three numbers is opaque: [1, 0.5, 0] becomes (1, 0.5, 0,
    // 1).
    float v[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) throw std::runtime_error(what + ": expected a colour");
        v[i] = j[i].get<float>();
    }
    return {v[0], v[1], v[2], v[3]};
}

template <int N>
glm::vec<N, float> ReadVector(const nlohmann::json& j, const std::string& what) {
    glm::vec<N, float> v(0);
    // The length must match exactly; a short array is an error and is not padded with zeros.
    if (!j.is_array() || j.size() != static_cast<size_t>(N))
        throw std::runtime_error(what + ": expected " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i) {
        if (!j[static_cast<size_t>(i)].is_number())
            throw std::runtime_error(what + ": expected " + std::to_string(N) + " numbers");
        v[i] = j[static_cast<size_t>(i)].get<float>();
    }
    return v;
}

const nlohmann::json& Table(const nlohmann::json& j, const char* key) {
    // Returned by reference when the key is absent, so it has to outlive the call; a local object
    // would dangle while the caller loops over it.
    static const nlohmann::json empty = nlohmann::json::object();
    if (!j.contains(key)) return empty;
    if (!j[key].is_object()) throw std::runtime_error(std::string("'") + key + "' must be an object");
    return j[key];
}

}  // namespace

Material::Material(std::string shaderName) : _shader(std::move(shaderName)) {}

int Material::RenderQueueValue() const {
    // A negative value means no queue was chosen, and the shader's name decides instead. Zero
    // counts as an explicit choice.
    if (_renderQueue >= 0) return _renderQueue;
    // Cut-out surfaces are drawn solid with holes, so they go before the blended ones.
    if (ContainsWord(_shader, "cutout")) return RenderQueue::kAlphaTest;
    // A name like "Transparent/Cutout" contains both words and has already returned kAlphaTest
    // above. Testing these words first would put it among the blended surfaces.
    if (ContainsWord(_shader, "transparent") || ContainsWord(_shader, "particle") ||
        ContainsWord(_shader, "additive") || ContainsWord(_shader, "alpha blended"))
        return RenderQueue::kTransparent;
    return RenderQueue::kGeometry;
}

bool Material::HasProperty(const std::string& n) const {
    // A texture offset or scale alone does not make a property exist.
    return _colors.count(n) || _floats.count(n) || _vectors.count(n) || _textures.count(n);
}

Color Material::GetColor(const std::string& n) const {
    auto it = _colors.find(n);
    // A missing colour reads as white, the neutral factor when multiplied. Callers that must tell
    // missing from white need HasProperty.
    return it == _colors.end() ? Color::White() : it->second;
}

float Material::GetFloat(const std::string& n) const {
    auto it = _floats.find(n);
    return it == _floats.end() ? 0.f : it->second;
}

Vec4 Material::GetVector(const std::string& n) const {
    auto it = _vectors.find(n);
    return it == _vectors.end() ? Vec4(0) : it->second;
}

std::string Material::GetTexture(const std::string& n) const {
    auto it = _textures.find(n);
    return it == _textures.end() ? std::string() : it->second;
}

Vec2 Material::GetTextureOffset(const std::string& n) const {
    auto it = _offsets.find(n);
    return it == _offsets.end() ? Vec2(0) : it->second;
}

Vec2 Material::GetTextureScale(const std::string& n) const {
    auto it = _scales.find(n);
    // The default scale of 1, together with the default offset of 0, leaves texture coordinates as
    // they are.
    return it == _scales.end() ? Vec2(1) : it->second;
}

void Material::CopyPropertiesFrom(const Material& o) {
    // The assignment below replaces every member, including shader and render queue, so the name
    // is saved first and put back to keep this material's identity.
    const std::string name = _name;
    *this = o;
    _name = name;
}

nlohmann::json Material::ToJson() const {
    nlohmann::json j = {{"name", _name}, {"shader", _shader}};
    // Written only when explicit. A reloaded material without it goes on deriving its queue from
    // the shader name.
    if (_renderQueue >= 0) j["renderQueue"] = _renderQueue;
    auto& colors = j["colors"] = nlohmann::json::object();
    for (auto& [k, c] : _colors) colors[k] = {c.r, c.g, c.b, c.a};
    auto& floats = j["floats"] = nlohmann::json::object();
    for (auto& [k, v] : _floats) floats[k] = v;
    auto& vectors = j["vectors"] = nlohmann::json::object();
    for (auto& [k, v] : _vectors) vectors[k] = {v.x, v.y, v.z, v.w};
    auto& textures = j["textures"] = nlohmann::json::object();
    for (auto& [k, v] : _textures) textures[k] = v;
    auto& offsets = j["textureOffsets"] = nlohmann::json::object();
    for (auto& [k, v] : _offsets) offsets[k] = {v.x, v.y};
    auto& scales = j["textureScales"] = nlohmann::json::object();
    for (auto& [k, v] : _scales) scales[k] = {v.x, v.y};
    return j;
}

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& j, const std::string& defaultName) {
    if (!j.is_object()) throw std::runtime_error("a material must be a JSON object");
    static const char* known[] = {"name",        "shader",         "renderQueue",  "color",
                                  "mainTexture", "colors",         "floats",       "textures",
                                  "vectors",     "textureOffsets", "textureScales"};
    // Rejecting unknown keys turns a misspelling such as "colour" into a load error instead of a
    // setting that is silently ignored.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* k : known) ok = ok || it.key() == k;
        if (!ok) throw std::runtime_error("unknown key '" + it.key() + "'");
    }
    // An absent key gives the fallback, but a key that is present with another type, null
    // included, is an error.
    auto text = [&](const char* key, const std::string& fallback) {
        if (!j.contains(key)) return fallback;
        if (!j[key].is_string()) throw std::runtime_error(std::string("'") + key + "' must be a string");
        return j[key].get<std::string>();
    };
    auto m = std::make_shared<Material>(text("shader", "Standard"));
    m->_name = text("name", defaultName);
    if (j.contains("renderQueue")) {
        if (!j["renderQueue"].is_number_integer())
            throw std::runtime_error("'renderQueue' must be a whole number");
        // A negative number is accepted and acts like an absent key, since RenderQueueValue then
        // goes by the shader name.
        m->_renderQueue = j["renderQueue"].get<int>();
    }
    if (j.contains("color")) m->SetMainColor(ReadColor(j["color"], "color"));
    if (j.contains("mainTexture")) m->SetMainTexture(text("mainTexture", ""));
    for (auto& [k, v] : Table(j, "colors").items()) m->_colors[k] = ReadColor(v, "colour '" + k + "'");
    for (auto& [k, v] : Table(j, "floats").items()) {
        if (!v.is_number()) throw std::runtime_error("float '" + k + "' must be a number");
        m->_floats[k] = v.get<float>();
    }
    for (auto& [k, v] : Table(j, "vectors").items()) m->_vectors[k] = ReadVector<4>(v, "vector '" + k + "'");
    for (auto& [k, v] : Table(j, "textures").items()) {
        if (!v.is_string()) throw std::runtime_error("texture '" + k + "' must be a content path");
        m->_textures[k] = v.get<std::string>();
    }
    for (auto& [k, v] : Table(j, "textureOffsets").items())
        m->_offsets[k] = ReadVector<2>(v, "offset '" + k + "'");
    for (auto& [k, v] : Table(j, "textureScales").items())
        m->_scales[k] = ReadVector<2>(v, "scale '" + k + "'");
    return m;
}

void FieldCodec<MaterialPtr>::Read(MaterialPtr& out, const nlohmann::json& j, LoadContext& ctx) {
    // Null is a valid value meaning no material, and Write produces it for an empty pointer, so
    // the two round-trip.
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (j.is_object()) {
        try {
            // An inline material without a "name" key is called "material". Each load makes a new
            // object, so two fields with identical inline text do not share one.
            out = Material::FromJson(j, "material");
        } catch (const std::exception& e) {
            ctx.Fail(std::string("inline material: ") + e.what());
        }
        return;
    }
    // The code below counts on Fail not returning, because get<std::string>() needs a string here.
    if (!j.is_string()) ctx.Fail("expected a material name or an inline material");
    MaterialPtr m;
    try {
        // Only ContentError is turned into a load failure here; other exceptions pass through to
        // the caller. A null result is reported separately below as an unknown name.
        m = Materials::Find(j.get<std::string>());
    } catch (const ContentError& e) {
        ctx.Fail(e.what());
    }
    if (!m) ctx.Fail("no material '" + j.get<std::string>() + "'");
    out = std::move(m);
}

nlohmann::json FieldCodec<MaterialPtr>::Write(const MaterialPtr& m, SaveContext&) {
    if (!m) return nullptr;
    // A shared material is named; one made for a single object travels with it.
    const std::string key = Materials::KeyOf(m);
    // An empty key means Materials has no name for this object, so its full contents are written,
    // in the form that Read parses as an inline material.
    if (!key.empty()) return key;
    return m->ToJson();
}

}  // namespace engine
