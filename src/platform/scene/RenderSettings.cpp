/*
 * Holds the one current lighting environment and works out ambient light and fog from a set of
 * settings. Callers change the object that Current() returns in place, and Reset assigns the
 * defaults to that same object, so references to it stay valid. AmbientFor and FogFactor depend
 * only on the settings they are called on.
 */
#include "platform/scene/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {

const std::vector<std::pair<std::string, AmbientMode>>* EnumNames<AmbientMode>::Get() {
    static const std::vector<std::pair<std::string, AmbientMode>> names = {
        {"Skybox", AmbientMode::Skybox}, {"Trilight", AmbientMode::Trilight}, {"Flat", AmbientMode::Flat}};
    return &names;
}

const std::vector<std::pair<std::string, FogMode>>* EnumNames<FogMode>::Get() {
    static const std::vector<std::pair<std::string, FogMode>> names = {
        {"Linear", FogMode::Linear},
        {"Exponential", FogMode::Exponential},
        {"ExponentialSquared", FogMode::ExponentialSquared}};
    return &names;
}

RenderSettings& RenderSettings::Current() {
    static RenderSettings current;
    return current;
}

void RenderSettings::Reset() {
    Current() = RenderSettings();
}

Color RenderSettings::AmbientFor(const Vec3& normal) const {
    Color c = ambientSkyColor;
    if (ambientMode == AmbientMode::Trilight) {
        // A height of 0.5 blends halfway from equator to sky, and -1 gives the ground colour
        // alone. A zero normal counts as horizontal and gets the equator colour.
        const float up = glm::dot(normal, normal) > 0 ? glm::normalize(normal).y : 0.f;
        c = up >= 0 ? Lerp(ambientEquatorColor, ambientSkyColor, up)
                    : Lerp(ambientEquatorColor, ambientGroundColor, -up);
    }
    return {c.r * ambientIntensity, c.g * ambientIntensity, c.b * ambientIntensity, c.a};
}

float RenderSettings::FogFactor(float distance) const {
    if (!fog) return 1;
    const float d = std::max(0.f, distance);
    switch (fogMode) {
        case FogMode::Linear: {
            const float span = fogEndDistance - fogStartDistance;
            // With no room for a ramp the fog becomes a hard edge at the end distance, which also
            // avoids dividing by zero.
            if (span <= 0) return d < fogEndDistance ? 1.f : 0.f;
            return std::clamp((fogEndDistance - d) / span, 0.f, 1.f);
        }
        case FogMode::Exponential:
            return std::exp(-fogDensity * d);
        case FogMode::ExponentialSquared:
            return std::exp(-(fogDensity * d) * (fogDensity * d));
    }
    return 1;
}

}  // namespace engine
