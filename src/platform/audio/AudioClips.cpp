/*
 * Turns keys into shared clips through a cache with two tables: one from each key asked for to its
 * clip, one from each file path to the same clip. Find goes through the key table, then the path
 * table, and only then reads and decodes the file. The field codec builds on this to load clips
 * from JSON strings and to write them back as keys.
 */
#include "platform/audio/AudioClips.h"

#include <filesystem>
#include <unordered_map>

#include "platform/audio/WavFile.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/Resources.h"

namespace engine::AudioClips {
namespace {

struct Cache {
    std::string contentDir;
    std::unordered_map<std::string, AudioClipPtr> byKey;   // every name a clip was asked for by
    std::unordered_map<std::string, AudioClipPtr> byPath;  // so that all those names share one clip
    bool keepSamples = true;
};

Cache& TheCache() {
    static Cache cache;
    // A changed content directory empties both tables, since the same key may now mean another
    // file. Clips put in with Add go too.
    if (cache.contentDir != Resources::ContentDir()) {
        cache.byKey.clear();
        cache.byPath.clear();
        cache.contentDir = Resources::ContentDir();
    }
    return cache;
}

std::string WithWav(std::string path) {
    // "sounds/net" becomes "sounds/net.wav", but any dot suffix counts as an extension, so
    // "hit.v2" is left as it is.
    if (!std::filesystem::path(path).has_extension()) path += ".wav";
    return path;
}

// The content path the key names, or "" when no file is there.
std::string Locate(const std::string& key) {
    const std::string direct = WithWav(key);
    if (Resources::Exists(direct)) return direct;
    if (key.find('/') == std::string::npos) {
        const std::string inSounds = WithWav("sounds/" + key);
        if (Resources::Exists(inSounds)) return inSounds;
    }
    return "";
}

}  // namespace

AudioClipPtr Find(const std::string& key) {
    if (key.empty()) return nullptr;
    Cache& cache = TheCache();
    if (auto it = cache.byKey.find(key); it != cache.byKey.end()) return it->second;
    const std::string path = Locate(key);
    // A miss is not remembered, so a later call looks for the file again.
    if (path.empty()) return nullptr;
    // After "sounds/net" was loaded, "net" resolves to the same path and is only added as a second
    // key to that clip.
    if (auto it = cache.byPath.find(path); it != cache.byPath.end()) return cache.byKey[key] = it->second;
    const auto bytes = Resources::ReadText(path);
    WavFile::Data data;
    std::string error;
    if (!bytes || !WavFile::Parse(*bytes, data, error, cache.keepSamples))
        throw ContentError(path + ": " + (bytes ? error : "cannot be read"));
    const std::string name = std::filesystem::path(path).stem().string();
    std::shared_ptr<AudioClip> clip;
    if (cache.keepSamples)
        clip = std::make_shared<AudioClip>(name, data.channels, data.sampleRate, std::move(data.samples));
    else
        clip = std::make_shared<AudioClip>(name, data.channels, data.sampleRate, data.frames);
    clip->SetPath(path);
    cache.byPath[path] = clip;
    cache.byKey[key] = clip;
    return clip;
}

AudioClipPtr Get(const std::string& key) {
    AudioClipPtr c = Find(key);
    if (!c) throw ContentError("no audio clip '" + key + "' (looked for " + WithWav(key) + ")");
    return c;
}

void Add(const std::string& key, AudioClipPtr clip) {
    // Replaces whatever the key stood for, and Find then returns this clip without looking for a
    // file.
    TheCache().byKey[key] = std::move(clip);
}

std::string KeyOf(const AudioClipPtr& clip) {
    if (!clip) return "";
    // The smallest of its names, so that the answer does not depend on the table's order.
    std::string best;
    for (auto& [key, c] : TheCache().byKey)
        if (c == clip && (best.empty() || key < best)) best = key;
    return best;
}

void Unload(const std::string& key) {
    Cache& cache = TheCache();
    auto it = cache.byKey.find(key);
    if (it == cache.byKey.end()) return;
    // A copy, because the erasures below destroy the entry `it` points to. Every alias goes, not
    // just `key`; holders of the pointer keep their clip.
    const AudioClipPtr clip = it->second;
    std::erase_if(cache.byKey, [&](const auto& e) { return e.second == clip; });
    std::erase_if(cache.byPath, [&](const auto& e) { return e.second == clip; });
}

void Clear() {
    TheCache().byKey.clear();
    TheCache().byPath.clear();
}

void SetKeepSamples(bool keep) {
    Cache& cache = TheCache();
    // Clips cached under the other setting would have the wrong sample state, so they are dropped
    // and read afresh on the next Find.
    if (cache.keepSamples != keep) {
        cache.byKey.clear();
        cache.byPath.clear();
    }
    cache.keepSamples = keep;
}

}  // namespace engine::AudioClips

namespace engine {

void FieldCodec<AudioClipPtr>::Read(AudioClipPtr& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) ctx.Fail("expected an audio clip path");
    AudioClipPtr c;
    try {
        // `out` is assigned only after the lookup succeeded; a ContentError is passed on through
        // the load context.
        c = AudioClips::Find(j.get<std::string>());
    } catch (const ContentError& e) {
        ctx.Fail(e.what());
    }
    if (!c) ctx.Fail("no audio clip '" + j.get<std::string>() + "'");
    out = std::move(c);
}

nlohmann::json FieldCodec<AudioClipPtr>::Write(const AudioClipPtr& clip, SaveContext&) {
    if (!clip) return nullptr;
    std::string key = AudioClips::KeyOf(clip);
    if (key.empty()) {
        // A clip made in code becomes findable under its own name, so a copy gets the same clip.
        key = clip->Name().empty() ? "clip" : clip->Name();
        // Find also sees files, so a new key does not hide one. If "beep" belongs to another clip,
        // "beep#1" is tried, then "beep#2".
        for (int n = 1; AudioClips::Find(key) && AudioClips::Find(key) != clip; ++n)
            key = clip->Name() + "#" + std::to_string(n);
        AudioClips::Add(key, clip);
    }
    return key;
}

}  // namespace engine
