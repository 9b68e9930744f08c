#pragma once
// Which font, line spacing and size scale a text takes in a language: the object's own entry for
// the language first, then the game-wide entry of the application data, each setting on its own.
#include <optional>
#include <string>
#include <vector>

#include "game/persistence/LocalData.h"

namespace localize {

struct FontChoice {
    std::string font;       // "" keeps the text's current font
    float lineSpacing = 0;  // 0 or less: not set
    float scale = 1;
};

// Nothing when no application data is found, or neither it nor `own` has an entry for `language`:
// such a language keeps whatever font the text has.
std::optional<FontChoice> ChooseFont(const std::vector<LocalData>& own, const std::string& language);

// floor(size * scale). Scales are written as decimals (0.7) that binary floats hold a hair below,
// and a designer asking for 70 % of 10 means 7, not 6.
int ScaledSize(float size, float scale);

}  // namespace localize
