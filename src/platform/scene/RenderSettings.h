#pragma once
// The lighting environment the renderer draws the scene in: sky, ambient light, fog and the
// lightmap. One set is current; a background scene's RenderSettingsComponent replaces it on load.
#include <string>
#include <vector>

#include "platform/engine/FieldCodecFwd.h"
#include "platform/engine/Math.h"

namespace engine {

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

template <>
struct EnumNames<AmbientMode> {
    static const std::vector<std::pair<std::string, AmbientMode>>* Get();
};
template <>
struct EnumNames<FogMode> {
    static const std::vector<std::pair<std::string, FogMode>>* Get();
};

struct RenderSettings {
    std::string skybox;  // material key (see Materials.h); "" for none
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1};
    float ambientIntensity = 1;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    // The colour texture of the scene's lightmap (content path); "" for none.
    std::string lightmapColorTexture;

    // The settings the renderer uses now.
    static RenderSettings& Current();
    // Back to the defaults above (a new scene without settings of its own, tests).
    static void Reset();

    // Ambient light reaching a surface facing `normal`: the trilight blend of sky (up), equator
    // and ground (down), or the sky colour alone for the other modes; times the intensity.
    Color AmbientFor(const Vec3& normal) const;
    // How much of a surface's own colour survives at `distance`: 1 without fog, falling to 0.
    float FogFactor(float distance) const;
};

}  // namespace engine
