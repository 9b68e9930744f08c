/*
 * Supplies the versus screens with names, flags and pictures, falling back to a plain value when a
 * manager or sprite is absent. The setters skip null widgets, so callers can pass lookups straight
 * in without testing them.
 */
#include "game/versus/VersusPictures.h"

#include "game/core/ResourceSprite.h"
#include "game/core/SpriteProvider.h"
#include "game/persistence/SettingData.h"
#include "game/persistence/SettingDataFlagCode.h"
#include "game/versus/FireBaseDBManager.h"

namespace versus {

// The result is empty both when there is no provider and when the provider has no such sprite.
std::string StockProfileSprite() {
    SpriteProvider* provider = SpriteProvider::Instance();
    if (!provider) return {};
    return provider->GetSprite("sample-profile").value_or(std::string());
}

// A code that stands for no flag gets its own picture path; a path that fails to load gives an
// empty string.
std::string FlagSprite(const std::string& flagCode) {
    const std::string path = IsNoFlag(flagCode) ? std::string(kNoFlagSpritePath) : FlagSpritePath(flagCode);
    return KvUtility::LoadResourceSprite(path).value_or(std::string());
}

std::string LocalFlagCode() {
    SettingData* settings = SettingData::Instance();
    return settings ? settings->nationFlagCode : std::string("undefined");
}

// Returns a copy, so the text stays valid when a new opponent replaces vsPlayer.
std::string OpponentName() {
    FireBaseDBManager* db = FireBaseDBManager::Instance();
    return db ? db->vsPlayer.name : std::string();
}

std::string OpponentFlagCode() {
    FireBaseDBManager* db = FireBaseDBManager::Instance();
    return db ? db->vsPlayer.flagCode : std::string();
}

void SetSprite(engine::ui::Image* image, const std::string& sprite) {
    if (image) image->SetSprite(sprite);
}

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace versus
