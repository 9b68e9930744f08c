/*
 * Makes the sound components known to the type registry under string names, so fields can be set
 * and methods found by text. The clip field has its own FieldCodec, which reads it from a key
 * string.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes() {
    // Later calls return here, so the types are registered once.
    static bool done = false;
    if (done) return;
    done = true;
    auto& reg = TypeRegistry::Instance();
    reg.Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("spread", &AudioSource::spread)
        .Field("priority", &AudioSource::priority)
        .Field("panStereo", &AudioSource::panStereo)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("IsPlaying", &AudioSource::IsPlaying);
    // Registered by name alone: the listener has no public fields, and its volume and pause
    // controls are static.
    reg.Register<AudioListener>("AudioListener");
}

}  // namespace engine
