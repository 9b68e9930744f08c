#pragma once
// A light source. The renderer lights the scene from the enabled lights; a directional light
// shines along its object's forward axis from infinitely far away.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecFwd.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

template <>
struct EnumNames<LightType> {
    static const std::vector<std::pair<std::string, LightType>>* Get();
};
template <>
struct EnumNames<LightShadows> {
    static const std::vector<std::pair<std::string, LightShadows>>* Get();
};

class Light : public Component {
  public:
    LightType type = LightType::Directional;  // content: "lightType"
    Color color = Color::White();
    float intensity = 1;
    float range = 10;      // point and spot lights, world units
    float spotAngle = 30;  // full cone angle in degrees
    LightShadows shadows = LightShadows::None;
    int cullingMask = -1;  // layers this light reaches

    // The direction the light travels (directional and spot lights).
    Vec3 Direction() const { return transform()->Forward(); }
    // Every enabled light, in enable order.
    static const std::vector<Light*>& AllEnabled();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
