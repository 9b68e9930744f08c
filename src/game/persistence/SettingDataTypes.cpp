/*
 * Registers the settings-side components and translates prices between content JSON and KvCost.
 * Each price field of AppData gets read and write functions that go through ReadCost and
 * WriteCost. AppData itself is registered first, and its price fields are then added to that
 * registry entry.
 */
#include "game/persistence/SettingDataTypes.h"

#include <array>
#include <string_view>
#include <utility>

#include "game/persistence/AppData.h"
#include "game/persistence/ICloudManager.h"
#include "game/persistence/KvSetting.h"
#include "game/persistence/SettingData.h"
#include "game/persistence/StartFlag.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// One table serves both directions: ReadCost looks up a type by name or number, and WriteCost
// finds the name of a type.
constexpr std::array<std::pair<std::string_view, KvCostType>, 8> kCostTypeNames = {{
    {"bucks", KvCostType::bucks},
    {"coin", KvCostType::coin},
    {"deckNor", KvCostType::deckNor},
    {"deckPrm", KvCostType::deckPrm},
    {"joker", KvCostType::joker},
    {"vsFree", KvCostType::vsFree},
    {"free", KvCostType::free},
    {"notAvailable", KvCostType::notAvailable},
}};

// A price in content: {"type": "coin" | 1, "amount": 300}.
void ReadCost(KvCost& out, const nlohmann::json& j, engine::LoadContext& ctx) {
    // The size test refuses extra members, so exactly these two keys are accepted. The lookups
    // below depend on both being present, since operator[] on a const JSON object must not be
    // given a missing key.
    if (!j.is_object() || !j.contains("type") || !j.contains("amount") || j.size() != 2)
        ctx.Fail("expected a price {\"type\": ..., \"amount\": ...}");
    const nlohmann::json& type = j["type"];
    bool known = false;
    KvCostType t = KvCostType::free;
    for (const auto& [name, value] : kCostTypeNames) {
        // The number is compared in 64 bits, so 4294967297 stays itself instead of being narrowed
        // to 1 and taken for a valid type. A fractional number such as 1.0 matches nothing.
        if ((type.is_string() && type.get<std::string>() == name) ||
            (type.is_number_integer() && type.get<int64_t>() == static_cast<int64_t>(value))) {
            t = value;
            known = true;
        }
    }
    if (!known) ctx.Fail("unknown cost type " + type.dump());
    int32_t amount = 0;
    engine::FieldCodec<int32_t>::Read(amount, j["amount"], ctx);
    out = KvCost(t, amount);
}

nlohmann::json WriteCost(const KvCost& cost) {
    for (const auto& [name, value] : kCostTypeNames)
        if (value == cost.type) return {{"type", std::string(name)}, {"amount", cost.amount}};
    // A type without a name in the table is written as its number.
    return {{"type", static_cast<int64_t>(cost.type)}, {"amount", cost.amount}};
}

// Price fields are declared here rather than through a FieldCodec<KvCost>, which belongs with the
// cost type itself; the content form is the same.
void CostField(engine::TypeInfo& info, const std::string& name, KvCost AppData::*member) {
    engine::FieldInfo f;
    f.name = name;
    f.typeName = "KvCost";
    // The captured member pointer lets the same code serve each price field. The cast to AppData
    // is unchecked, so such a field may only be added to the entry of AppData.
    f.read = [member](engine::Component& c, const nlohmann::json& j, engine::LoadContext& ctx) {
        ReadCost(static_cast<AppData&>(c).*member, j, ctx);
    };
    f.write = [member](const engine::Component& c, engine::SaveContext&) {
        return WriteCost(static_cast<const AppData&>(c).*member);
    };
    // Replacing a field of the same name keeps a repeated registration from appending the price a
    // second time.
    for (auto& existing : info.fields)
        if (existing.name == name) {
            existing = std::move(f);
            return;
        }
    info.fields.push_back(std::move(f));
}

}  // namespace

void RegisterSettingTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<StartFlag>("StartFlag");
    registry.Register<SettingData>("SettingData")
        .Method("LoadSetting", &SettingData::LoadSetting)
        .Method("SaveSetting", &SettingData::SaveSetting);
    registry.Register<AppData>("AppData").Field("localData", &AppData::localData);
    // This has to be a reference: CostField changes the entry in place, and fields added to a copy
    // would be lost.
    engine::TypeInfo& appData = registry.Entry("AppData", typeid(AppData));
    CostField(appData, "deckNormalCost", &AppData::deckNormalCost);
    CostField(appData, "deckPremiumCost", &AppData::deckPremiumCost);
    CostField(appData, "randomDailyCardCost", &AppData::randomDailyCardCost);
    CostField(appData, "randomDailyCardRefreshCost", &AppData::randomDailyCardRefreshCost);
    registry.Register<KvSetting>("KvSetting").Field("settingData", &KvSetting::settingData);
    registry.Register<ICloudManager>("ICloudManager").Method("SetLog", &ICloudManager::SetLog);
}
