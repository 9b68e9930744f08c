/*
 * Looks up two entries for the language, the caller's and the application data's, and merges them
 * field by field. An empty font or a spacing or scale of 0 or less counts as unset and falls
 * through to the next source, then to the FontChoice default.
 */
#include "game/ui/LocalizeFontChoice.h"

#include <cmath>

#include "game/persistence/AppData.h"
#include "platform/engine/Engine.h"

namespace localize {
namespace {

const AppData* FindAppData() {
    // Without a registered instance the engine's objects are searched; with no engine either, the
    // result is null.
    if (AppData* a = AppData::Instance()) return a;
    engine::Engine* eng = engine::Engine::TryCurrent();
    return eng ? eng->FindObjectOfType<AppData>() : nullptr;
}

const LocalData* FindEntry(const std::vector<LocalData>& list, const std::string& language) {
    for (const LocalData& d : list)
        if (d.localCode == language) return &d;
    return nullptr;
}

}  // namespace

std::optional<FontChoice> ChooseFont(const std::vector<LocalData>& own, const std::string& language) {
    const AppData* app = FindAppData();
    // Application data is required even when own has a matching entry.
    if (!app) return std::nullopt;
    const LocalData* mine = FindEntry(own, language);
    const LocalData* shared = app->GetLocalData(language);
    if (!mine && !shared) return std::nullopt;

    FontChoice c;
    // An own entry with no font but scale 0.8, over a shared one with font A and scale 0.9, gives
    // font A at 0.8.
    if (mine && !mine->font.empty())
        c.font = mine->font;
    else if (shared)
        c.font = shared->font;
    if (mine && mine->defaultLineSpacing > 0)
        c.lineSpacing = mine->defaultLineSpacing;
    else if (shared && shared->defaultLineSpacing > 0)
        c.lineSpacing = shared->defaultLineSpacing;
    if (mine && mine->defaultFontScale > 0)
        c.scale = mine->defaultFontScale;
    else if (shared && shared->defaultFontScale > 0)
        c.scale = shared->defaultFontScale;
    return c;
}

int ScaledSize(float size, float scale) {
    // 10 times 0.7f is about 6.9999999; the added 1e-4 carries it past 7 before the floor, while
    // 6.99 still gives 6.
    return static_cast<int>(std::floor(static_cast<double>(size) * static_cast<double>(scale) + 1e-4));
}

}  // namespace localize
