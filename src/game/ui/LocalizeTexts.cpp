/*
 * Moves text between a localised component and the UI or 3D text beside it, and fills one-slot
 * formats without letting a format error escape.
 */
#include "game/ui/LocalizeTexts.h"

#include "game/core/NumberFormat.h"
#include "platform/scene/TextMesh.h"
#include "platform/ui/Text.h"

namespace localize {

void WriteTexts(engine::GameObject* go, const std::string& text) {
    // Two separate checks rather than an else, so neither text goes stale when both are present.
    if (auto* t = go->GetComponent<engine::ui::Text>()) t->text = text;
    if (auto* m = go->GetComponent<engine::TextMesh>()) m->text = text;
}

std::optional<std::string> AuthoredText(const engine::GameObject* go) {
    if (auto* m = go->GetComponent<engine::TextMesh>()) return m->text;
    if (auto* t = go->GetComponent<engine::ui::Text>()) return t->text;
    return std::nullopt;
}

std::string FormatOne(const std::string& format, const std::string& value, const std::string& fallback) {
    try {
        return kv::Format(format, value);
    } catch (const kv::FormatError&) {
        return fallback;
    }
}

}  // namespace localize
