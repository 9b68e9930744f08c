/*
 * Reads and writes costs as JSON objects. Both readers check the required keys, refuse unknown
 * ones, fill a fresh cost and copy it out last. Type names come from KvCostTypeName in both
 * directions, so the enum table and the writers share one spelling.
 */
#include "game/core/KvCostCodec.h"

#include <string>

#include "platform/engine/FieldCodec.h"

namespace engine {

const std::vector<std::pair<std::string, KvCostType>>* EnumNames<KvCostType>::Get() {
    // Built once on first use and kept for the whole run, so the returned pointer stays valid. A
    // new type needs an entry here and in KvCostTypeName.
    static const std::vector<std::pair<std::string, KvCostType>> names = [] {
        std::vector<std::pair<std::string, KvCostType>> v;
        for (KvCostType t :
             {KvCostType::bucks, KvCostType::coin, KvCostType::deckNor, KvCostType::deckPrm,
              KvCostType::joker, KvCostType::vsFree, KvCostType::free, KvCostType::notAvailable})
            v.emplace_back(std::string(KvCostTypeName(t)), t);
        return v;
    }();
    return &names;
}

namespace {

void ReadCostType(KvCostType& out, const nlohmann::json& j, LoadContext& ctx) {
    FieldCodec<KvCostType>::Read(out, j, ctx);
    // A number is only trusted when it names a type: a typo such as 20 for 200 must not become a
    // currency nobody can pay.
    if (KvCostTypeName(out).empty()) ctx.Fail("unknown cost type " + j.dump());
}

void CheckKeys(const nlohmann::json& j, std::initializer_list<const char*> known, LoadContext& ctx) {
    // Catches a misspelt optional key: "addbase" would otherwise be ignored and leave addBase at 0
    // without a word.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* k : known) ok = ok || it.key() == k;
        if (!ok) ctx.Fail("unknown key '" + it.key() + "' in a cost");
    }
}

}  // namespace

void FieldCodec<KvCost>::Read(KvCost& out, const nlohmann::json& j, LoadContext& ctx) {
    // The lines below use these keys without checking again, so they rely on Fail not returning.
    if (!j.is_object() || !j.contains("type") || !j.contains("amount"))
        ctx.Fail("expected a cost {\"type\": ..., \"amount\": ...}");
    CheckKeys(j, {"type", "amount"}, ctx);
    KvCost cost;
    ReadCostType(cost.type, j["type"], ctx);
    FieldCodec<int32_t>::Read(cost.amount, j["amount"], ctx);
    out = cost;
}

nlohmann::json FieldCodec<KvCost>::Write(const KvCost& v, SaveContext&) {
    const auto name = KvCostTypeName(v.type);
    // An unnamed type is written as its number, which keeps the value visible in the output;
    // ReadCostType refuses it on loading.
    nlohmann::json type = name.empty() ? nlohmann::json(static_cast<int32_t>(v.type)) : nlohmann::json(name);
    return {{"type", type}, {"amount", v.amount}};
}

void FieldCodec<KvDoubleCost>::Read(KvDoubleCost& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("type") || !j.contains("amountS"))
        ctx.Fail("expected a cost {\"type\": ..., \"amountS\": \"...\"}");
    CheckKeys(j, {"type", "amountS", "addBase", "powBase", "maxAmount"}, ctx);
    // Starting fresh gives absent growth fields 0 rather than whatever out held before.
    KvDoubleCost cost;
    ReadCostType(cost.type, j["type"], ctx);
    FieldCodec<std::string>::Read(cost.amountS, j["amountS"], ctx);
    if (j.contains("addBase")) FieldCodec<double>::Read(cost.addBase, j["addBase"], ctx);
    if (j.contains("powBase")) FieldCodec<double>::Read(cost.powBase, j["powBase"], ctx);
    if (j.contains("maxAmount")) FieldCodec<double>::Read(cost.maxAmount, j["maxAmount"], ctx);
    out = cost;
}

nlohmann::json FieldCodec<KvDoubleCost>::Write(const KvDoubleCost& v, SaveContext&) {
    const auto name = KvCostTypeName(v.type);
    nlohmann::json type = name.empty() ? nlohmann::json(static_cast<int32_t>(v.type)) : nlohmann::json(name);
    // These keys are written even when their values are 0, and each must also stand in Read's
    // CheckKeys list or a saved cost would not load.
    return {{"type", type},
            {"amountS", v.amountS},
            {"addBase", v.addBase},
            {"powBase", v.powBase},
            {"maxAmount", v.maxAmount}};
}

}  // namespace engine
