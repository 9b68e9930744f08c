/*
 * Each enable and language switch runs Pick, which chooses a path and lets Load put it on the
 * image, and disabling clears it again. Pick also rearms a flag, so the following LateUpdate
 * applies the native size once. The current language is read from the string tables; the settings
 * only need to exist.
 */
#include "game/ui/LocalizeImage.h"

#include "game/persistence/SettingData.h"
#include "game/ui/LocalizeRecords.h"
#include "platform/ui/SpriteRegistry.h"

void LocalizeImage::Awake() {
    if (!targetImg) targetImg.Reset(GetComponent<engine::ui::Image>());
}

void LocalizeImage::OnEnable() {
    LocalizeComponent::OnEnable();
    Pick();
}

void LocalizeImage::OnDisable() {
    LocalizeComponent::OnDisable();
    // The picture is only needed while shown; clearing it lets the sprite cache let go of it.
    if (targetImg) targetImg->sprite.clear();
}

void LocalizeImage::LateUpdate() {
    // Sizing once per pick, not each frame, leaves later size changes by other code in place.
    if (_setNativeFlag) return;
    _setNativeFlag = true;
    if (makeNativsSize && targetImg) targetImg->SetNativeSize();
}

void LocalizeImage::Pick() {
    _setNativeFlag = false;
    bool matched = false;
    // Without settings no pair is considered and the default sprite is loaded.
    if (SettingData::Instance()) {
        const std::string& language = l10n::Language();
        // The loop does not stop at a match, so of two pairs with the same code the last one
        // decides.
        for (const Pair& p : pairs)
            if (p.lanCode == language) {
                Load(p.spritePath);
                matched = true;
            }
    }
    if (!matched) Load(defaultSprPath);
}

void LocalizeImage::Load(const std::string& path) {
    if (!targetImg) return;
    // An unknown path is stored as an empty name, which also removes the previous language's
    // picture.
    const bool known = !path.empty() && engine::ui::Sprites::Registry().FindSprite(path);
    targetImg->sprite = known ? path : std::string();
}

void engine::FieldCodec<LocalizeImage::Pair>::Read(LocalizeImage::Pair& out, const nlohmann::json& j,
                                                   LoadContext& ctx) {
    LocalizeImage::Pair p;
    localize::ReadRecord(j, ctx, "{\"lanCode\": ..., \"spritePath\": ...}",
                         {{"lanCode", localize::Into(p.lanCode)},
                          {"sprite", localize::Into(p.sprite)},
                          {"spritePath", localize::Into(p.spritePath)}});
    // Assigned as a whole, so members absent from the JSON end up empty instead of keeping what
    // out held.
    out = std::move(p);
}

nlohmann::json engine::FieldCodec<LocalizeImage::Pair>::Write(const LocalizeImage::Pair& v, SaveContext&) {
    return {{"lanCode", v.lanCode}, {"sprite", v.sprite}, {"spritePath", v.spritePath}};
}
