/*
 * Holds the GLSL for drawing surfaces: one vertex and one fragment source, cut down by
 * preprocessor defines, plus an ambient function put in front of the stage that lights. The vertex
 * stage places each corner in the world, transforms its uv, and passes on colour, normal, light or
 * fog distance only where a define asks for it. The fragment stage combines these into the final
 * colour. Varyings sit under the same defines in both sources, so both stages must be built with
 * the same set. FOG_MODE needs a value in each variant, 0 included, because both sources test it.
 */
#include "platform/render/Shaders.h"

namespace render::shaders {

// The light both stages can work out: put in front of the stage that lights (per corner or per
// pixel), so the two never disagree.
const char* const kSurfaceLight = R"(
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
vec3 Ambient(vec3 n) {
#if defined(TRILIGHT)
    float up = n.y;
    return up >= 0.0 ? mix(uAmbientEquator, uAmbientSky, up) : mix(uAmbientEquator, uAmbientGround, -up);
#else
    return uAmbientSky;
#endif
}
)";

// Features are switched by the defines a variant puts in front (ShaderVariant.cpp), never by
// uniforms: a software rasteriser runs both sides of a branch on a uniform for every pixel, and a
// `discard` anywhere in the program turns its early depth test off.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;  // scale xy, offset zw
out vec2 vUv;
#if defined(VERTEX_COLOR)
out vec4 vColor;
#endif
#if defined(PIXEL_LIGHT)
out vec3 vNormal;
#endif
#if defined(VERTEX_LIGHT)
out vec3 vLight;
#endif
#if FOG_MODE != 0
out float vDistance;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProj * world;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#if defined(VERTEX_COLOR)
    vColor = aColor;
#endif
#if defined(PIXEL_LIGHT)
    vNormal = uNormalMatrix * aNormal;
#endif
#if defined(VERTEX_LIGHT)
    // Only for meshes whose faces are flat and seen from the front: the light is the same all
    // over a face, so working it out per corner gives the per-pixel picture.
    vec3 n = normalize(uNormalMatrix * aNormal);
    vLight = Ambient(n) + uLightColor * max(dot(n, -uLightDirection), 0.0);
#endif
#if FOG_MODE != 0
    vDistance = abs((uView * world).z);
#endif
}
)";

// The cutout test uses the alpha after texture, material and vertex colour are multiplied; a value
// equal to the cutoff stays. Per-pixel light flips the normal on back faces, so two-sided surfaces
// are lit from both sides. Fog returns the share of the surface colour that is left: linear fog
// from 10 to 30 gives (30 - 15) / 20 = 0.75 at distance 15, and a span of zero or less becomes a
// hard edge at the end distance instead of a division by zero. Light, fog and tint leave alpha
// alone.
const char* const kSurfaceFragment = R"(
in vec2 vUv;
#if defined(VERTEX_COLOR)
in vec4 vColor;
#endif
#if defined(PIXEL_LIGHT)
in vec3 vNormal;
#endif
#if defined(VERTEX_LIGHT)
in vec3 vLight;
#endif
#if FOG_MODE != 0
in float vDistance;
uniform vec3 uFogColor;
uniform vec3 uFogParams;     // density, start, end
#endif
#if defined(TEXTURED)
uniform sampler2D uTexture;  // glyph pages read as white with their coverage in alpha
#endif
uniform vec4 uColor;
uniform vec4 uTint;  // rgb added, a multiplies: a see-through veil over the screen mixed in here
#if defined(CUTOUT)
uniform float uAlphaCutoff;  // fragments below are dropped
#endif
out vec4 fragColor;

#if FOG_MODE != 0
float Fog(float d) {
#if FOG_MODE == 1
    float span = uFogParams.z - uFogParams.y;
    if (span <= 0.0) return d < uFogParams.z ? 1.0 : 0.0;
    return clamp((uFogParams.z - d) / span, 0.0, 1.0);
#elif FOG_MODE == 2
    return exp(-uFogParams.x * d);
#else
    float k = uFogParams.x * d;
    return exp(-k * k);
#endif
}
#endif

void main() {
#if defined(TEXTURED)
    vec4 base = texture(uTexture, vUv) * uColor;
#else
    vec4 base = uColor;
#endif
#if defined(VERTEX_COLOR)
    base *= vColor;
#endif
#if defined(CUTOUT)
    if (base.a < uAlphaCutoff) discard;
#endif
    vec3 rgb = base.rgb;
#if defined(PIXEL_LIGHT)
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    rgb *= Ambient(n) + uLightColor * diffuse;
#elif defined(VERTEX_LIGHT)
    rgb *= vLight;
#endif
#if FOG_MODE != 0
#if defined(ADDITIVE)
    rgb *= Fog(vDistance);  // additive surfaces fade to black in fog, not to the fog colour
#else
    rgb = mix(uFogColor, rgb, Fog(vDistance));
#endif
#endif
    // Clamped first, as the framebuffer would before blending a veil over it.
    fragColor = vec4(clamp(rgb, 0.0, 1.0) * uTint.a + uTint.rgb, base.a);
}
)";

}  // namespace render::shaders
