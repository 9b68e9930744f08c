#pragma once
// How a surface is drawn: a shader name and named properties the shader reads. The renderer maps
// the well-known names ("_Color", "_MainTex", "_TintColor", ...) onto its own shaders; the game only
// reads and writes properties by name.
//
// Content form (content/materials/NAME.json, or inline where a material is expected):
//   {"name": "goalLight", "shader": "Particles/Additive", "renderQueue": 3000,
//    "color": [1, 1, 1, 1], "mainTexture": "textures/light",
//    "colors": {"_TintColor": [1, 0.5, 0, 1]}, "floats": {"_Glossiness": 0.2},
//    "textures": {"_BumpMap": "textures/bump"}, "vectors": {"_Wind": [1, 0, 0, 0]},
//    "textureOffsets": {"_MainTex": [0, 0.5]}, "textureScales": {"_MainTex": [2, 2]}}
// Every key is optional; colours may also be "#rrggbb" texts.
#include <map>
#include <memory>
#include <string>

#include "platform/engine/FieldCodecFwd.h"
#include "platform/engine/Math.h"

namespace engine {

// Queues the renderer draws in rising order; transparent surfaces are sorted back to front.
namespace RenderQueue {
constexpr int kBackground = 1000;
constexpr int kGeometry = 2000;
constexpr int kAlphaTest = 2450;
constexpr int kTransparent = 3000;
constexpr int kOverlay = 4000;
}  // namespace RenderQueue

class Material {
  public:
    explicit Material(std::string shaderName = "Standard");
    // A copy with every property (what a renderer makes when one object needs its own).
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Shader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }
    // -1 (the default) uses the shader's queue: transparent for shader names that say so.
    int RenderQueueValue() const;
    void SetRenderQueue(int queue) { _renderQueue = queue; }
    bool IsTransparent() const { return RenderQueueValue() >= RenderQueue::kTransparent; }

    // Missing properties read as white, 0, no texture and zero vectors.
    bool HasProperty(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, const Color& c) { _colors[name] = c; }
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float v) { _floats[name] = v; }
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(const std::string& name, int v) { SetFloat(name, static_cast<float>(v)); }
    Vec4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, const Vec4& v) { _vectors[name] = v; }
    // Textures are content paths; the renderer loads them.
    std::string GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::string path) { _textures[name] = std::move(path); }
    Vec2 GetTextureOffset(const std::string& name) const;
    void SetTextureOffset(const std::string& name, const Vec2& o) { _offsets[name] = o; }
    Vec2 GetTextureScale(const std::string& name) const;
    void SetTextureScale(const std::string& name, const Vec2& s) { _scales[name] = s; }

    // "_Color" and "_MainTex", the properties most shaders have.
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& c) { SetColor("_Color", c); }
    std::string MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::string path) { SetTexture("_MainTex", std::move(path)); }

    // Takes every property of `other` (the name stays).
    void CopyPropertiesFrom(const Material& other);

    nlohmann::json ToJson() const;
    // Throws std::runtime_error with the reason when the JSON does not describe a material.
    static std::shared_ptr<Material> FromJson(const nlohmann::json& j, const std::string& defaultName);

    const std::map<std::string, Color>& Colors() const { return _colors; }
    const std::map<std::string, float>& Floats() const { return _floats; }
    const std::map<std::string, Vec4>& Vectors() const { return _vectors; }
    const std::map<std::string, std::string>& Textures() const { return _textures; }

  private:
    std::string _name;
    std::string _shader;
    int _renderQueue = -1;
    std::map<std::string, Color> _colors;
    std::map<std::string, float> _floats;
    std::map<std::string, Vec4> _vectors;
    std::map<std::string, std::string> _textures;
    std::map<std::string, Vec2> _offsets, _scales;
};

using MaterialPtr = std::shared_ptr<Material>;

// Content names a shared material ("materials": ["grass"] or "materials/grass"), or writes one inline.
template <>
struct FieldCodec<MaterialPtr> {
    static const char* Name() { return "material"; }
    static void Read(MaterialPtr& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const MaterialPtr& m, SaveContext& ctx);
};

}  // namespace engine
