/*
 * Turns a set of draw features into a GL program and keeps it for reuse. ProgramCache::Get looks
 * the variant up by its key and, on a miss, builds a SurfaceProgram from the shared sources with
 * the variant's defines in front. Key and Defines must ignore the same unused features: a define
 * missing from the key would let two different programs share one entry.
 */
#include "platform/render/ShaderVariant.h"

#include "platform/render/Shaders.h"

namespace render {
namespace {

// Modes the shader does not know draw without fog.
int FogModeOf(const ShaderVariant& v) {
    return v.fogMode >= 1 && v.fogMode <= 3 ? v.fogMode : 0;
}

}  // namespace

uint32_t ShaderVariant::Key() const {
    const bool lit = lighting != Lighting::None;
    const int fog = FogModeOf(*this);
    // Bit 0 is the texture, 1-2 lighting, 3 trilight, 4 cutout, 5-6 fog, 7 additive fog, 8 vertex
    // colour. Textured, per pixel, fog mode 2 gives 1 + 4 + 64 = 69.
    return (textured ? 1u : 0u) | static_cast<uint32_t>(lighting) << 1 | (lit && trilight ? 1u << 3 : 0u) |
           (cutout ? 1u << 4 : 0u) | static_cast<uint32_t>(fog) << 5 | (fog && additiveFog ? 1u << 7 : 0u) | (vertexColor ? 1u << 8 : 0u);
}

std::string ShaderVariant::Defines() const {
    std::string d;
    if (textured) d += "#define TEXTURED\n";
    if (vertexColor) d += "#define VERTEX_COLOR\n";
    if (lighting == Lighting::PerVertex) d += "#define VERTEX_LIGHT\n";
    if (lighting == Lighting::PerPixel) d += "#define PIXEL_LIGHT\n";
    if (lighting != Lighting::None && trilight) d += "#define TRILIGHT\n";
    if (cutout) d += "#define CUTOUT\n";
    const int fog = FogModeOf(*this);
    d += "#define FOG_MODE " + std::to_string(fog) + "\n";
    if (fog != 0 && additiveFog) d += "#define ADDITIVE\n";
    return d;
}

SurfaceProgram::SurfaceProgram(const ShaderVariant& variant)
    : program(variant.Defines() + (variant.lighting == Lighting::PerVertex ? shaders::kSurfaceLight : "") +
                  shaders::kSurfaceVertex,
              variant.Defines() + (variant.lighting == Lighting::PerPixel ? shaders::kSurfaceLight : "") +
                  shaders::kSurfaceFragment) {
    // Uniforms compiled out of a variant yield -1, which glUniform calls ignore, so the setters
    // need not know the variant.
    const auto at = [&](const char* name) { return glGetUniformLocation(program.Id(), name); };
    model = at("uModel");
    view = at("uView");
    viewProj = at("uViewProj");
    normalMatrix = at("uNormalMatrix");
    uvTransform = at("uUvTransform");
    color = at("uColor");
    alphaCutoff = at("uAlphaCutoff");
    lightDirection = at("uLightDirection");
    lightColor = at("uLightColor");
    ambientSky = at("uAmbientSky");
    ambientEquator = at("uAmbientEquator");
    ambientGround = at("uAmbientGround");
    fogColor = at("uFogColor");
    fogParams = at("uFogParams");
    tint = at("uTint");
    program.Use();
    glUniform1i(at("uTexture"), 0);
    glUniform4f(tint, 0, 0, 0, 1);
}

SurfaceProgram& ProgramCache::Get(const ShaderVariant& variant) {
    const uint32_t key = variant.Key();
    auto it = _programs.find(key);
    if (it != _programs.end()) return *it->second;
    // The program is built before the insert, so a failed build leaves no entry. The unique_ptr
    // keeps its address fixed when the map grows.
    return *_programs.emplace(key, std::make_unique<SurfaceProgram>(variant)).first->second;
}

}  // namespace render
