#include "platform/render/Shaders.h"

namespace render::shaders {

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
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProj * world;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    vDistance = abs((uView * world).z);
}
)";

const char* const kSurfaceFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vDistance;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;            // 0 unlit, 1 directional light plus ambient
uniform int uCoverage;       // 1: the texture's red channel is coverage (glyphs)
uniform float uAlphaCutoff;  // fragments below are dropped (cut-out materials)
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform int uTrilight;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform int uFogMode;        // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogColor;
uniform vec3 uFogParams;     // density, start, end
uniform int uAdditive;       // additive surfaces fade to black in fog, not to the fog colour
out vec4 fragColor;

vec3 Ambient(vec3 n) {
    if (uTrilight == 0) return uAmbientSky;
    float up = n.y;
    return up >= 0.0 ? mix(uAmbientEquator, uAmbientSky, up) : mix(uAmbientEquator, uAmbientGround, -up);
}

float Fog(float d) {
    if (uFogMode == 1) {
        float span = uFogParams.z - uFogParams.y;
        if (span <= 0.0) return d < uFogParams.z ? 1.0 : 0.0;
        return clamp((uFogParams.z - d) / span, 0.0, 1.0);
    }
    if (uFogMode == 2) return exp(-uFogParams.x * d);
    if (uFogMode == 3) { float k = uFogParams.x * d; return exp(-k * k); }
    return 1.0;
}

void main() {
    vec4 texel = texture(uTexture, vUv);
    if (uCoverage == 1) texel = vec4(1.0, 1.0, 1.0, texel.r);
    vec4 base = texel * uColor * vColor;
    if (base.a < uAlphaCutoff) discard;
    vec3 rgb = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float diffuse = max(dot(n, -uLightDirection), 0.0);
        rgb = base.rgb * (Ambient(n) + uLightColor * diffuse);
    }
    float f = Fog(vDistance);
    rgb = mix(uAdditive == 1 ? vec3(0.0) : uFogColor, rgb, f);
    fragColor = vec4(rgb, base.a);
}
)";

const char* const kFlatFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vDistance;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uCoverage;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    if (uCoverage == 1) texel = vec4(1.0, 1.0, 1.0, texel.r);
    fragColor = texel * uColor * vColor;
}
)";

}  // namespace render::shaders
