/*
 * Awake captures the authored font and shared material; each enable and language switch then sets
 * font and material together through UseFont. The default language restores the captured pair. For
 * another language only the font of the choice is used, and without one the text stays as it is.
 */
#include "game/ui/LocalizeFontReplaceTextMesh.h"

#include "game/ui/LocalizeFontChoice.h"
#include "platform/scene/Materials.h"
#include "platform/scene/Renderer.h"

void KvFontReplaceTextMesh::Awake() {
    lbl.Reset(GetComponent<engine::TextMesh>());
    if (!lbl) return;
    defaultFont = lbl->font;
    defaultSize = static_cast<float>(lbl->fontSize);
    defaultLineSpace = lbl->lineSpacing;
    if (auto* r = GetComponent<engine::Renderer>()) _defaultMaterial = r->sharedMaterial();
}

void KvFontReplaceTextMesh::OnEnable() {
    LocalizeComponent::OnEnable();
    Apply();
}

void KvFontReplaceTextMesh::Apply() {
    if (!lbl) return;
    const std::string& language = l10n::Language();
    if (language == defaultLanCode) {
        UseFont(defaultFont, _defaultMaterial);
        return;
    }
    const auto choice = localize::ChooseFont(opt, language);
    if (!choice || choice->font.empty()) return;
    // The null material makes UseFont look one up under the font's name.
    UseFont(choice->font, nullptr);
}

void KvFontReplaceTextMesh::UseFont(const std::string& font, const engine::MaterialPtr& preferred) {
    lbl->font = font;
    // Fetched on each call and allowed to be absent; the font is then still set and only the
    // material step is skipped.
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    engine::MaterialPtr material = preferred;
    if (!material && !font.empty()) material = engine::Materials::Find(font);
    if (material) renderer->SetSharedMaterial(material);
}
