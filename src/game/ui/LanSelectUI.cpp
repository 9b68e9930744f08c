#include "game/ui/LanSelectUI.h"

#include "game/core/KvObject.h"
#include "game/persistence/SettingData.h"
#include "game/ui/LocalizeRecords.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/l10n/Localization.h"

namespace {

// The options panel lives in another library that this one must not depend on; it is found by its
// registered type name and told through its registered method.
void RedrawOptionsPanel() {
    engine::Engine* eng = engine::Engine::TryCurrent();
    if (!eng) return;
    const auto& registry = engine::TypeRegistry::Instance();
    for (engine::Component* c : eng->FindObjectsOfType<engine::Component>()) {
        if (c->TypeName() != "OptionUI") continue;
        if (const engine::MethodInfo* m = registry.FindMethod(*c, "UpdateUI")) m->invoke(*c, {});
        return;
    }
}

}  // namespace

void LanSelectUI::OnDisable() {
    if (SettingData* s = SettingData::Instance()) s->SaveSetting();
}

void LanSelectUI::ButtonAct_Select(const std::string& code) {
    if (SettingData* s = SettingData::Instance()) s->language = code;
    l10n::SetLanguage(code);
    Draw();
    Quit();
}

void LanSelectUI::Draw() {
    const SettingData* s = SettingData::Instance();
    const std::string& chosen = s ? s->language : l10n::Language();
    for (const LanEntity& e : lanEntity) {
        if (!e.bgImage) continue;
        engine::Color c = engine::Color::White();
        if (e.id != chosen) c.a = 0.1f;
        e.bgImage->color = c;
    }
    RedrawOptionsPanel();
}

void LanSelectUI::Quit() {
    // Screens close the way the object provider closes them: through their KvObject when they have
    // one (an animated close), else by deactivating; objects kept out of the provider's reach stay.
    engine::GameObject* go = gameObject();
    if (go->CompareTag("GOPExcept")) return;
    if (auto* obj = go->GetComponent<KvObject>())
        obj->Quit();
    else
        go->SetActive(false);
}

void engine::FieldCodec<LanSelectUI::LanEntity>::Read(LanSelectUI::LanEntity& out, const nlohmann::json& j,
                                                      LoadContext& ctx) {
    LanSelectUI::LanEntity e;
    localize::ReadRecord(j, ctx, "{\"id\": ..., \"bgImage\": {\"object\": ...}}",
                         {{"id", localize::Into(e.id)}, {"bgImage", localize::Into(e.bgImage)}});
    out = std::move(e);
}

nlohmann::json engine::FieldCodec<LanSelectUI::LanEntity>::Write(const LanSelectUI::LanEntity& v,
                                                                 SaveContext& ctx) {
    return {{"id", v.id}, {"bgImage", FieldCodec<Handle<ui::Image>>::Write(v.bgImage, ctx)}};
}
