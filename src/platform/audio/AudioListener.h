#pragma once
// The ears of the scene, usually on the main camera: 3D sounds are heard from its pose.
#include "platform/engine/Component.h"

namespace engine {

class AudioListener : public Component {
  public:
    // Scales every sound, 0..1.
    static void SetVolume(float volume);
    static float Volume();
    // Holds every sound (and lets them go on) without stopping them.
    static void SetPause(bool paused);
    static bool Paused();

    void Awake() override;
    void OnEnable() override { PassPose(); }
    void LateUpdate() override { PassPose(); }

  private:
    void PassPose();
};

}  // namespace engine
