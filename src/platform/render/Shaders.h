#pragma once
// The one surface shader everything is drawn with: meshes (lit or unlit, fogged), ribbons, 3D text
// and the UI, compiled once per set of features in use (ShaderVariant.h). Kept to what GLES 3.0
// runs so a phone backend can use the same sources.
namespace render::shaders {

// Attribute slots shared by every vertex layout.
constexpr int kPosition = 0;
constexpr int kNormal = 1;
constexpr int kUv = 2;
constexpr int kColor = 3;

extern const char* const kSurfaceLight;
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;

}  // namespace render::shaders
