#pragma once
// The pictures both versus screens show: the stock profile picture for either side and the flags
// of the two players.
#include <string>

#include "platform/ui/Image.h"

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

// Null-safe writers for the screens' optional widgets.
void SetSprite(engine::ui::Image* image, const std::string& sprite);

}  // namespace versus
