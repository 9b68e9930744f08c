#pragma once
// What both versus screens show of the two players: the stock profile picture, the flags, the
// names, and null-safe writers for the widgets.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace versus {

// The local player's label on every versus screen.
inline constexpr const char* kLocalPlayerName = "Player";

// The sprite provider's "sample-profile"; "" when there is no provider or no such picture.
std::string StockProfileSprite();
// "flag/tex-flag-{code}" when the resources hold it, else "" (an empty image); the no-flag mark for a
// player who chose none.
std::string FlagSprite(const std::string& flagCode);
// The local player's flag code (the settings' nationFlagCode; "undefined" without settings).
std::string LocalFlagCode();
// The opponent's name and flag code; empty without a simulator.
std::string OpponentName();
std::string OpponentFlagCode();

// Null-safe access to the screens' optional widgets: an entry the designer left out is skipped.
void SetSprite(engine::ui::Image* image, const std::string& sprite);
void SetText(engine::ui::Text* text, const std::string& value);
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace versus
