/*
 * Converts one entry of the sound table between JSON and KvAudioData. Read checks the shape and
 * the keys first, then collects the values in a local entry and moves it into `out` as its last
 * step. Write puts out all seven keys, defaults included.
 */
#include "game/audio/KvAudioData.h"

#include <array>
#include <string_view>

#include "platform/audio/AudioClips.h"
#include "platform/engine/FieldCodec.h"

namespace {

// A new field has to be added here as well as to Read and Write, or entries that use it are
// refused.
constexpr std::array<std::string_view, 7> kKeys = {"name",  "clip",   "pitch",    "volume",
                                                   "range", "spread", "groupName"};

}  // namespace

void engine::FieldCodec<KvAudioData>::Read(KvAudioData& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected a sound entry {\"name\": ..., \"clip\": ...}");
    for (auto& [key, value] : j.items()) {
        bool known = false;
        // A misspelt key such as "volum" equals none of the seven and is reported; otherwise the
        // sound would quietly keep the default volume of 1.
        for (std::string_view k : kKeys) known = known || key == k;
        if (!known) ctx.Fail("unknown sound entry field '" + key + "'");
    }
    // Has to come before j["name"], since indexing a const JSON object with an absent key is
    // undefined.
    if (!j.contains("name")) ctx.Fail("a sound entry needs a name");
    // Starts from the struct's defaults, not from what `out` held: a lone name gives pitch 1,
    // volume 1, range 10, spread 10 and no group.
    KvAudioData d;
    FieldCodec<std::string>::Read(d.name, j["name"], ctx);
    if (j.contains("clip")) {
        FieldCodec<AudioClipPtr>::Read(d.clip, j["clip"], ctx);
    } else {
        // The generated sound files are named after the sounds, so most entries need no clip path.
        FieldCodec<AudioClipPtr>::Read(d.clip, nlohmann::json(d.name), ctx);
    }
    if (j.contains("pitch")) FieldCodec<float>::Read(d.pitch, j["pitch"], ctx);
    if (j.contains("volume")) FieldCodec<float>::Read(d.volume, j["volume"], ctx);
    if (j.contains("range")) FieldCodec<float>::Read(d.range, j["range"], ctx);
    if (j.contains("spread")) FieldCodec<float>::Read(d.spread, j["spread"], ctx);
    if (j.contains("groupName")) FieldCodec<std::string>::Read(d.groupName, j["groupName"], ctx);
    out = std::move(d);
}

nlohmann::json engine::FieldCodec<KvAudioData>::Write(const KvAudioData& v, SaveContext& ctx) {
    return {{"name", v.name},          {"clip", FieldCodec<AudioClipPtr>::Write(v.clip, ctx)},
            {"pitch", v.pitch},        {"volume", v.volume},
            {"range", v.range},        {"spread", v.spread},
            {"groupName", v.groupName}};
}
