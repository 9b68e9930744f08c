#include "game/audio/AudioPrefab.h"

#include <string>

#include "game/audio/GameAudioTypes.h"
#include "game/audio/KvAudioControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"

namespace AudioPrefab {
namespace {

engine::Handle<engine::GameObject> g_builtIn;

// Inactive and kept across loads, so that it never plays itself and outlives every scene.
engine::GameObject* BuiltIn() {
    if (g_builtIn) return g_builtIn.Get();
    // Pools copy a live prefab through the registered fields of its components.
    RegisterGameAudioTypes();
    engine::GameObject* go = engine::GameObject::Create("audioPrefab");
    go->SetActive(false);
    auto* src = go->AddComponent<engine::AudioSource>();
    src->playOnAwake = false;
    // Pops are heard the same wherever the camera is; a template can make them 3D.
    src->spatialBlend = 0;
    go->AddComponent<KvAudioControlPoolSpawner>();
    engine::Engine::Current().DontDestroyOnLoad(go);
    g_builtIn.Reset(go);
    return go;
}

}  // namespace

pool::SpawnSource Source() {
    if (engine::Resources::Exists(std::string(kTemplatePath) + ".json"))
        return pool::SpawnSource(engine::TemplateRef{kTemplatePath});
    return pool::SpawnSource(BuiltIn());
}

}  // namespace AudioPrefab
