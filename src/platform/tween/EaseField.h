#pragma once
// Lets content name an ease ("InOutSine") where a component has an Ease field.
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/FieldCodec.h"
#include "platform/tween/Ease.h"

namespace engine {
template <>
struct EnumNames<tween::Ease> {
    static const std::vector<std::pair<std::string, tween::Ease>>* Get();
};
}  // namespace engine
