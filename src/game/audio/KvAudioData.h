#pragma once
// One named sound of the audio provider's table: which clip, how loud, how far it carries, and the
// group whose repeats are throttled together.
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/FieldCodecFwd.h"

struct KvAudioData {
    std::string name;
    engine::AudioClipPtr clip;
    float pitch = 1;
    float volume = 1;
    float range = 10;  // farthest hearing distance; full volume within half of it
    float spread = 10;
    std::string groupName;  // "" is never throttled
};

// In content: {"name": "net", "clip": "sounds/net", "pitch": 1, "volume": 0.8, "range": 10,
// "spread": 10, "groupName": "goal"}. Only the name is required; without a "clip" the clip is the
// sound file of the same name (sounds/net.wav), and a missing file is a content error.
template <>
struct engine::FieldCodec<KvAudioData> {
    static const char* Name() { return "KvAudioData"; }
    static void Read(KvAudioData& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const KvAudioData& v, SaveContext& ctx);
};
