/*
 * Brings the background scene in beside a match scene and passes on the news when it arrives.
 * Awake subscribes to the engine's scene-loaded event and then requests an additive load.
 * OnSceneLoaded picks out the awaited scene by name, applies its render settings and notifies the
 * match controller through the type registry. The subscription ends on disable, on destroy or when
 * the load request fails.
 */
#include "game/match/LoadBgSceneAdd.h"

#include "game/catalog/LeagueStatic.h"
#include "game/match/DataClass.h"
#include "game/match/GameData.h"
#include "game/match/RenderSettingLoader.h"
#include "game/persistence/StartFlag.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// The match controller is known to this library only by its registered name.
void TellMatchControllerBackgroundLoaded() {
    const auto& registry = engine::TypeRegistry::Instance();
    const engine::TypeInfo* type = registry.Find("SubGameControl");
    if (!type) return;
    for (engine::GameObject* obj : engine::Engine::Current().AllObjects()) {
        for (const auto& owned : obj->Components()) {
            engine::Component& c = *owned;
            // Compares the exact dynamic type, so a class derived from the registered one does not
            // match.
            if (!c.Alive() || std::type_index(typeid(c)) != type->type) continue;
            if (const engine::MethodInfo* method = registry.FindMethod(c, "BGTrackLoaded")) method->invoke(c, {});
            // Stops at the first live controller, whether or not it has the method.
            return;
        }
    }
}

RenderSettingLoader* FindRenderSettings(const engine::Scene& scene) {
    // The first loader found in root order wins; with none, the render settings are left alone.
    for (engine::GameObject* root : scene.RootObjects())
        if (auto* loader = root->GetComponentInChildren<RenderSettingLoader>(true)) return loader;
    return nullptr;
}

}  // namespace

std::string LoadBgSceneAdd::BackgroundSceneName() const {
    if (GameData::currentGameStyle != KvGameStyle::Vs) return sceneName;
    const LeagueStatic* league =
        LeagueStatic::GetLeagueStatic(GameData::currentGameMode, GameData::currentLeagueNum);
    return league ? league->sceneName : std::string();
}

void LoadBgSceneAdd::Awake() {
    if (!StartFlag::isStart() || !DataClass::Instance()) return;
    auto& eng = engine::Engine::Current();
    // Subscribed before the load is requested, so the arrival cannot be missed.
    _sceneLoadedHook = eng.AddSceneLoadedListener(
        [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
    loadedSceneName = BackgroundSceneName();
    // In the background: this runs while the match scene itself is still being built.
    if (!eng.LoadSceneAsync(loadedSceneName, engine::LoadSceneMode::Additive)) Unsubscribe();
}

void LoadBgSceneAdd::OnSceneLoaded(engine::Scene& scene) {
    // The listener hears of other scene loads too, so anything but the requested background is
    // ignored.
    if (scene.name != loadedSceneName) return;
    if (RenderSettingLoader* settings = FindRenderSettings(scene)) settings->UpdateRenderSetting();
    TellMatchControllerBackgroundLoaded();
}

void LoadBgSceneAdd::OnDisable() {
    Unsubscribe();
}

void LoadBgSceneAdd::OnDestroy() {
    Unsubscribe();
}

void LoadBgSceneAdd::Unsubscribe() {
    // Disable and destroy can both come here; the zeroed id makes the second call do nothing.
    if (_sceneLoadedHook == 0) return;
    engine::Engine::Current().RemoveSceneLoadedListener(_sceneLoadedHook);
    _sceneLoadedHook = 0;
}
