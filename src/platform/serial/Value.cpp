/*
 * Finds a Value's primitive type by visiting the alternative it holds.
 */
#include "platform/serial/Value.h"

namespace serial {

PrimitiveType PrimitiveTypeOf(const Value& v) {
    return std::visit(
        [](const auto& x) {
            using X = std::decay_t<decltype(x)>;
            // These two have no PrimitiveOf specialization, so they must branch off here.
            if constexpr (std::is_same_v<X, std::monostate> || std::is_same_v<X, Ref>) {
                return PrimitiveType::None;
            } else {
                return PrimitiveOf<X>::kType;
            }
        },
        v);
}

}  // namespace serial
