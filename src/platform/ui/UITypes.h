#pragma once
// Declares every UI component type, its content fields and its script-callable methods to the type
// registry. Idempotent; whoever builds scenes with UI calls it first.

namespace engine::ui {

void RegisterUITypes();

}  // namespace engine::ui
