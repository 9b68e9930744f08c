#include "game/match/RenderSettingLoader.h"

#include "platform/engine/Resources.h"
#include "platform/scene/RenderSettings.h"

void RenderSettingLoader::UpdateRenderSetting() {
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    settings.skybox = skyMat;
    settings.ambientSkyColor = skyColor;
    settings.ambientEquatorColor = equatorColor;
    settings.ambientGroundColor = groundColor;
    settings.fog = fogFlag;
    settings.fogColor = fogColor;
    settings.fogDensity = fogDensity;
    // A missing texture leaves the scene without a lightmap rather than pointing at nothing.
    lightmapTex = !lightmapPath.empty() && engine::Resources::Exists(lightmapPath) ? lightmapPath : "";
    settings.lightmapColorTexture = lightmapTex;
}

void RenderSettingLoader::OnDisable() {
    if (lightmapTex.empty()) return;
    // Another background may have put its own lightmap in place since.
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    if (settings.lightmapColorTexture == lightmapTex) settings.lightmapColorTexture.clear();
    lightmapTex.clear();
}
