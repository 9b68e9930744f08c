#pragma once
// Costs in content: {"type": "coin", "amount": 300}. The type is a name of KvCostType or its number;
// KvDoubleCost adds "amountS" (text) in place of "amount" and the optional "addBase", "powBase" and
// "maxAmount". Include this header where a component with a cost field is registered.
#include "game/core/KvCost.h"
#include "platform/engine/FieldCodecFwd.h"

namespace engine {

template <>
struct FieldCodec<KvCost> {
    static const char* Name() { return "KvCost"; }
    static void Read(KvCost& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const KvCost& v, SaveContext& ctx);
};

template <>
struct FieldCodec<KvDoubleCost> {
    static const char* Name() { return "KvDoubleCost"; }
    static void Read(KvDoubleCost& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const KvDoubleCost& v, SaveContext& ctx);
};

}  // namespace engine
