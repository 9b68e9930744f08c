/*
 * Pure functions that work out how loud and how far to one side a voice is heard.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>

namespace engine {

float DistanceAttenuation(float distance, float minDistance, float maxDistance) {
    // The floor keeps the division valid when both distances are 0. With limits 1 and 500,
    // distance 4 gives 0.25 and 1000 gives 0.002.
    const float lo = std::max(minDistance, 1e-4f);
    const float d = std::clamp(distance, lo, std::max(lo, maxDistance));
    return lo / d;
}

HeardAs Hear(const VoiceSettings& s, const Vec3& listenerPosition, const Quat& listenerRotation) {
    const float blend = std::clamp(s.spatialBlend, 0.f, 1.f);
    const Vec3 toVoice = s.position - listenerPosition;
    const float distance = glm::length(toVoice);
    const float gain3d = DistanceAttenuation(distance, s.minDistance, s.maxDistance);
    // How far to the listener's right the voice is; a wide spread pulls it towards the middle.
    const float side =
        distance > 1e-6f ? glm::dot(listenerRotation * Vec3(1, 0, 0), toVoice / distance) : 0.f;
    // A spread of 180 halves the pan; 360 centres the voice.
    const float pan3d = side * (1 - std::clamp(s.spread, 0.f, 360.f) / 360.f);
    return {s.volume * ((1 - blend) + blend * gain3d),
            std::clamp((1 - blend) * s.pan + blend * pan3d, -1.f, 1.f)};
}

}  // namespace engine
