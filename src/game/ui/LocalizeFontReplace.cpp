/*
 * Captures the authored look once in Awake, then reapplies it or a language's choice on each
 * enable and language switch. Awake has to run before the first Apply, which does nothing without
 * lbl. Where ChooseFont finds nothing, the text keeps the look last applied.
 */
#include "game/ui/LocalizeFontReplace.h"

#include "game/ui/LocalizeFontChoice.h"

void KvFontReplace::Awake() {
    lbl.Reset(GetComponent<engine::ui::Text>());
    if (!lbl) return;
    defaultFont = lbl->font;
    defaultSize = static_cast<float>(lbl->resizeTextForBestFit ? lbl->resizeTextMaxSize : lbl->fontSize);
    defaultLineSpace = lbl->lineSpacing;
}

void KvFontReplace::OnEnable() {
    LocalizeComponent::OnEnable();
    Apply();
}

void KvFontReplace::Apply() {
    engine::ui::Text* text = lbl.Get();
    if (!text) return;
    const std::string& language = l10n::Language();
    if (language == defaultLanCode) {
        text->font = defaultFont;
        text->lineSpacing = defaultLineSpace;
        const int size = localize::ScaledSize(defaultSize, 1);
        if (text->resizeTextForBestFit) text->resizeTextMaxSize = size;
        text->fontSize = size;
        return;
    }
    const auto choice = localize::ChooseFont(opt, language);
    if (!choice) return;
    if (!choice->font.empty()) text->font = choice->font;
    text->lineSpacing = choice->lineSpacing > 0 ? choice->lineSpacing : defaultLineSpace;
    // Scaled from the captured size, not the current one, so repeated switches do not compound: 24
    // at 0.8 gives 19 each time, never 15.
    const int size = localize::ScaledSize(defaultSize, choice->scale);
    // Best fit is bounded by its maximum, so the size has to go there as well as into fontSize.
    if (text->resizeTextForBestFit) text->resizeTextMaxSize = size;
    text->fontSize = size;
}
