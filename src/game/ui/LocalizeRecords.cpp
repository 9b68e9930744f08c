/*
 * Walks the members present in the JSON object and hands each value to the reader of the same
 * name, which writes straight into the caller's record.
 */
#include "game/ui/LocalizeRecords.h"

namespace localize {

void ReadRecord(const nlohmann::json& j, engine::LoadContext& ctx, const std::string& shape,
                std::initializer_list<std::pair<const char*, MemberReader>> members) {
    if (!j.is_object()) ctx.Fail("expected " + shape);
    for (const auto& [name, value] : j.items()) {
        const MemberReader* reader = nullptr;
        for (const auto& m : members)
            if (name == m.first) reader = &m.second;
        // Fail must not return here, as the null reader would be called next.
        if (!reader) ctx.Fail("unknown member \"" + name + "\" (expected " + shape + ")");
        (*reader)(value, ctx);
    }
}

}  // namespace localize
