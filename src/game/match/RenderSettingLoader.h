#pragma once
// In each background scene: the stadium's sky, ambient light, fog and lightmap, put in place by the
// match scene once the background has loaded.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class RenderSettingLoader : public engine::Component {
  public:
    std::string skyMat;  // material key of the sky ("" for none)
    engine::Color skyColor{0.212f, 0.227f, 0.259f, 1};
    engine::Color equatorColor{0.114f, 0.125f, 0.133f, 1};
    engine::Color groundColor{0.047f, 0.043f, 0.035f, 1};
    bool fogFlag = false;
    engine::Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    std::string lightmapPath;  // resource path of the lightmap's colour texture
    std::string lightmapTex;   // the texture loaded from it ("" while none is)

    void UpdateRenderSetting();
    // Lets go of the lightmap texture it loaded.
    void OnDisable() override;
};
