/*
 * Converts the settings between JSON and KvSettingData. Read goes through the keys it finds and
 * reports an unknown one through the context, while Write puts out all five members under the same
 * names.
 */
#include "game/persistence/KvSetting.h"

#include "platform/engine/FieldCodec.h"

void engine::FieldCodec<KvSettingData>::Read(KvSettingData& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object for KvSettingData");
    // Reading into a fresh value means absent members get their defaults, not what out held
    // before, and an exception on the way leaves out untouched.
    KvSettingData d;
    for (auto& [key, value] : j.items()) {
        if (key == "enableSound")
            FieldCodec<bool>::Read(d.enableSound, value, ctx);
        else if (key == "enableMusic")
            FieldCodec<bool>::Read(d.enableMusic, value, ctx);
        else if (key == "soundVolume")
            FieldCodec<float>::Read(d.soundVolume, value, ctx);
        else if (key == "musicVolume")
            FieldCodec<float>::Read(d.musicVolume, value, ctx);
        else if (key == "controlType")
            FieldCodec<KvControlType>::Read(d.controlType, value, ctx);
        else
            ctx.Fail("unknown KvSettingData field '" + key + "'");
    }
    out = d;
}

nlohmann::json engine::FieldCodec<KvSettingData>::Write(const KvSettingData& v, SaveContext& ctx) {
    return {{"enableSound", v.enableSound},
            {"enableMusic", v.enableMusic},
            {"soundVolume", v.soundVolume},
            {"musicVolume", v.musicVolume},
            {"controlType", FieldCodec<KvControlType>::Write(v.controlType, ctx)}};
}
