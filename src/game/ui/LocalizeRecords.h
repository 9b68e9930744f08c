#pragma once
// Reading the small records of the localised components ({"lanCode": "korean", ...}) from content,
// with the same strictness as component fields: an unknown member is a content error, not ignored.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/FieldCodec.h"

namespace localize {

using MemberReader = std::function<void(const nlohmann::json&, engine::LoadContext&)>;

// A member read with the field codec of its type.
template <class T>
MemberReader Into(T& out) {
    return [&out](const nlohmann::json& j, engine::LoadContext& ctx) {
        engine::FieldCodec<T>::Read(out, j, ctx);
    };
}

// Reads the members named in `members` from the object `j`; missing ones keep their value. `shape`
// describes the expected form for the error message.
void ReadRecord(const nlohmann::json& j, engine::LoadContext& ctx, const std::string& shape,
                std::initializer_list<std::pair<const char*, MemberReader>> members);

}  // namespace localize
