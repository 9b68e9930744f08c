#pragma once
// Audio clips by content path, each read once, and clips made in code added by name.
//
// A key is tried as a content path (".wav" added when it has no extension); a key without '/' that
// is not found there is tried as "sounds/<key>.wav" too.
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/FieldCodecFwd.h"

namespace engine::AudioClips {

// Null when there is no such clip. Throws ContentError naming the file when it is not a readable WAVE.
AudioClipPtr Find(const std::string& key);
// As Find, but a missing clip is a ContentError too.
AudioClipPtr Get(const std::string& key);
void Add(const std::string& key, AudioClipPtr clip);
// The key a clip is known by here; "" for clips this library never handed out.
std::string KeyOf(const AudioClipPtr& clip);
void Unload(const std::string& key);
void Clear();
// Whether file clips keep their decoded samples (on by default; a device mixer needs them).
void SetKeepSamples(bool keep);

}  // namespace engine::AudioClips

namespace engine {

// Content names a clip by its key: "clip": "sounds/net".
template <>
struct FieldCodec<AudioClipPtr> {
    static const char* Name() { return "audioclip"; }
    static void Read(AudioClipPtr& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const AudioClipPtr& clip, SaveContext& ctx);
};

}  // namespace engine
