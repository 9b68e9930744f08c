#pragma once
// What a header needs to declare how its types appear in content (codec specialisations whose
// bodies live in a .cpp, enum names, template references) without the JSON library itself, which
// costs seconds of compile time in every file that sees it. Code that reads or writes JSON, or
// calls a codec, includes FieldCodec.h (or <nlohmann/json.hpp>) itself.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ContentError.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/TemplateRef.h"

namespace engine {

struct LoadContext;
struct SaveContext;

// Specialise to let an enum be written by name in content.
template <class E>
struct EnumNames {
    static const std::vector<std::pair<std::string, E>>* Get() { return nullptr; }
};

// Specialised per field type in FieldCodec.h and next to the types themselves.
template <class T, class Enable = void>
struct FieldCodec;

}  // namespace engine
