/*
 * The first regular draw waits for Start; mStarted lets later enables redraw at once, since Start
 * does not run again.
 */
#include "game/ui/LocalizeLink.h"

#include "game/ui/LocalizeTexts.h"

void KvLocalizeLink::Start() {
    mStarted = true;
    Localize();
}

void KvLocalizeLink::OnEnable() {
    LocalizeComponent::OnEnable();
    if (mStarted) Localize();
}

void KvLocalizeLink::Localize() {
    if (key.empty()) return;
    std::string text;
    for (size_t i = 0; i < key.size(); ++i) {
        // Separators go only between texts, so three keys give two.
        if (i > 0) text += linkString;
        text += l10n::Get(key[i]);
    }
    localize::WriteTexts(gameObject(), text);
}
