#pragma once
// The features one draw needs from the surface shader, and the programs built for them. Each set of
// features is compiled on first use and kept, so a frame pays per pixel only for what it shows.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/GlProgram.h"

namespace render {

enum class Lighting : uint8_t {
    None,
    PerVertex,  // flat faces seen from their front: the same light all over a face
    PerPixel,
};

struct ShaderVariant {
    bool textured = false;  // false: no texture is read at all (plain colours, white stand-ins)
    bool vertexColor = false;  // colours per vertex (ribbons, texts, the UI); meshes have none
    Lighting lighting = Lighting::None;
    bool trilight = false;     // ambient from sky, equator and ground (lit variants only)
    bool cutout = false;       // drops fragments below the alpha cutoff
    int fogMode = 0;           // 0 none, 1 linear, 2 exponential, 3 exponential squared
    bool additiveFog = false;  // fades to black in fog instead of to the fog colour

    // The same number for the same program: unused features are left out.
    uint32_t Key() const;
    // The lines put in front of both stages' sources.
    std::string Defines() const;
};

// A variant's program and the locations of the uniforms the renderer sets.
struct SurfaceProgram {
    explicit SurfaceProgram(const ShaderVariant& variant);
    GlProgram program;
    GLint model, view, viewProj, normalMatrix, uvTransform, color, alphaCutoff;
    GLint lightDirection, lightColor, ambientSky, ambientEquator, ambientGround;
    GLint fogColor, fogParams, tint;
};

class ProgramCache {
  public:
    // Throws std::runtime_error when the variant does not build on this context.
    SurfaceProgram& Get(const ShaderVariant& variant);
    size_t Size() const { return _programs.size(); }

  private:
    std::unordered_map<uint32_t, std::unique_ptr<SurfaceProgram>> _programs;
};

}  // namespace render
