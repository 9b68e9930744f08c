#pragma once
// Swaps a UI text's font, size and line spacing for the language: Latin fonts lack CJK glyphs, and
// CJK glyphs at the same point size look larger and need other line spacing. In the default language
// the text goes back to what was authored.
#include <string>
#include <vector>

#include "game/persistence/LocalData.h"
#include "game/ui/LocalizeComponent.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

class KvFontReplace : public LocalizeComponent {
  public:
    std::string defaultLanCode = "english";  // the language the text was authored for
    std::vector<LocalData> opt;              // this text's own settings, before the game-wide ones
    // Captured from the text at creation.
    std::string defaultFont;
    float defaultSize = 0;  // the best-fit maximum with best fit on, else the font size
    float defaultLineSpace = 1;
    engine::Handle<engine::ui::Text> lbl;

    void Awake() override;
    void OnEnable() override;
    void OnLocalize() override { Apply(); }
    void Apply();
};
