#pragma once
// The texts a localised component writes: the UI text and the 3D text of its own object, whichever
// it carries (both when it has both).
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"

namespace localize {

// Writes `text` into the object's UI text and 3D text.
void WriteTexts(engine::GameObject* go, const std::string& text);
// The text authored on the object: its 3D text's when it has one, else its UI text's; nothing when
// it has neither.
std::optional<std::string> AuthoredText(const engine::GameObject* go);
// `format` with {0} = `value`. Texts come from tables and designers, so a format that does not
// parse shows `fallback` rather than stopping the screen.
std::string FormatOne(const std::string& format, const std::string& value, const std::string& fallback);

}  // namespace localize
