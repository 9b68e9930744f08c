/*
 * Shows effects at a point in two ways: by taking an object of a named kind from the object
 * provider, or by instantiating a template. The overload with a sound builds on the first way and
 * adds the audio afterwards, so a sound that cannot play still leaves the effect on screen.
 */
#include "game/audio/KvUtilityEffect.h"

#include "game/audio/AudioProvider.h"
#include "game/core/GameObjectProvider.h"
#include "game/core/KvObject.h"
#include "game/persistence/SettingData.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ContentLoader.h"

namespace KvUtility {

engine::GameObject* effectPop(const std::string& oType, const engine::Vec3& pos) {
    GameObjectProvider* provider = GameObjectProvider::Instance();
    engine::GameObject* go = provider ? provider->GetObject(oType) : nullptr;
    if (!go) return nullptr;
    go->transform()->SetPosition(pos);
    // Startup runs the object's own code, which may destroy it; the handle then yields null
    // instead of a dangling pointer.
    engine::Handle<engine::GameObject> h(go);
    if (auto* obj = go->GetComponent<KvObject>())
        obj->Startup();
    else
        go->SetActive(true);
    return h.Get();
}

engine::GameObject* effectPop(const std::string& oType, const engine::Vec3& pos,
                              const std::string& audioName) {
    engine::GameObject* go = effectPop(oType, pos);
    if (!go) return nullptr;
    AudioProvider* provider = AudioProvider::Instance();
    const SettingData* settings = SettingData::Instance();
    // Missing settings count as sound switched on; only an effects volume of exactly 0 mutes.
    if (!provider || (settings && settings->effectVolume == 0)) return go;
    auto* src = go->GetComponent<engine::AudioSource>();
    // The added source stays on the object, so the next time the provider hands out the same
    // object it is found and reused.
    if (!src) {
        src = go->AddComponent<engine::AudioSource>();
        src->playOnAwake = false;
    }
    provider->PlayAudioSource(src, audioName == "=" ? oType : audioName);
    return go;
}

engine::GameObject* effectPop(const engine::TemplateRef& templ, engine::GameObject* parent,
                              const engine::Vec3& pos, const engine::Vec3& rot) {
    engine::GameObject* go = engine::Content::Instantiate(templ, parent ? parent->transform() : nullptr);
    engine::Transform* t = go->transform();
    // Set after parenting, because these values are relative to `parent`; they replace whatever
    // placement the template had.
    t->SetLocalPosition(pos);
    t->SetLocalRotation(engine::EulerToQuat(rot));
    t->SetLocalScale(engine::Vec3{1, 1, 1});
    return go;
}

}  // namespace KvUtility
