/*
 * Copies its fields into the current RenderSettings, on Awake if applyOnAwake is set or on a
 * direct Apply, and takes the lightmap back when disabled. Sky, ambient and fog values stay
 * current after that until something else replaces them.
 */
#include "platform/scene/RenderSettingsComponent.h"

namespace engine {

RenderSettings RenderSettingsComponent::Settings() const {
    // Apply replaces the whole current set with this one, so a field not copied here would reach
    // the renderer as its default.
    RenderSettings s;
    s.skybox = skybox;
    s.ambientMode = ambientMode;
    s.ambientSkyColor = ambientSkyColor;
    s.ambientEquatorColor = ambientEquatorColor;
    s.ambientGroundColor = ambientGroundColor;
    s.ambientIntensity = ambientIntensity;
    s.fog = fog;
    s.fogColor = fogColor;
    s.fogMode = fogMode;
    s.fogDensity = fogDensity;
    s.fogStartDistance = fogStartDistance;
    s.fogEndDistance = fogEndDistance;
    s.lightmapColorTexture = lightmapPath;
    return s;
}

void RenderSettingsComponent::Apply() {
    RenderSettings::Current() = Settings();
    _placedLightmap = !lightmapPath.empty();
}

void RenderSettingsComponent::Awake() {
    if (applyOnAwake) Apply();
}

void RenderSettingsComponent::OnDisable() {
    // Another scene's settings may have taken over since; only take back what is still ours.
    RenderSettings& cur = RenderSettings::Current();
    if (_placedLightmap && cur.lightmapColorTexture == lightmapPath) cur.lightmapColorTexture.clear();
    _placedLightmap = false;
}

}  // namespace engine
