#pragma once
// Carries a scene's render settings as content and makes them current when the scene's objects
// are created (and again on Apply()). Disabling it lets go of the lightmap it put in place.
#include <string>

#include "platform/engine/Component.h"
#include "platform/scene/RenderSettings.h"

namespace engine {

class RenderSettingsComponent : public Component {
  public:
    bool applyOnAwake = true;
    // As RenderSettings holds them (defaults included).
    std::string skybox;
    AmbientMode ambientMode = RenderSettings().ambientMode;
    Color ambientSkyColor = RenderSettings().ambientSkyColor;
    Color ambientEquatorColor = RenderSettings().ambientEquatorColor;
    Color ambientGroundColor = RenderSettings().ambientGroundColor;
    float ambientIntensity = 1;
    bool fog = false;
    Color fogColor = RenderSettings().fogColor;
    FogMode fogMode = RenderSettings().fogMode;
    float fogDensity = RenderSettings().fogDensity;
    float fogStartDistance = RenderSettings().fogStartDistance;
    float fogEndDistance = RenderSettings().fogEndDistance;
    std::string lightmapPath;  // content path of the lightmap's colour texture

    // The settings this component stands for.
    RenderSettings Settings() const;
    // Makes them current, the lightmap texture included.
    void Apply();

    void Awake() override;
    void OnDisable() override;

  private:
    bool _placedLightmap = false;
};

}  // namespace engine
