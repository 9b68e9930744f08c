/*
 * Keeps a map from short picture name to full path, filled when the first provider wakes and read
 * by the lookups. Insertion and the path-ignoring lookup cut names with the same helper, so both
 * arrive at the same key. One static handle marks the provider in charge.
 */
#include "game/core/SpriteProvider.h"

#include "game/core/ResourceSprite.h"
#include "platform/engine/Engine.h"

std::optional<std::string> SpriteProvider::SpriteResource::GetSprite() {
    if (!loadedSprite) loadedSprite = KvUtility::LoadResourceSprite(pathName);
    return loadedSprite;
}

void SpriteProvider::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
    PreparedSpriteToStock();
}

void SpriteProvider::OnEnable() {
    gameObject()->SetActive(false);
}

void SpriteProvider::OnDestroy() {
    // The check keeps a duplicate that is going away from clearing the handle of the provider in
    // charge.
    if (_instance.Get() == this) _instance.Reset();
}

std::string SpriteProvider::SpriteName(const std::string& sprite) {
    const size_t slash = sprite.rfind('/');
    return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

void SpriteProvider::InsertSprite(const std::string& spr) {
    if (spr.empty()) return;
    spriteStock[SpriteName(spr)] = spr;
}

void SpriteProvider::PreparedSpriteToStock() {
    for (const std::string& spr : preparedSprite) InsertSprite(spr);
}

std::optional<std::string> SpriteProvider::GetSprite(const std::string& spriteName) const {
    auto it = spriteStock.find(spriteName);
    if (it == spriteStock.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> SpriteProvider::GetSpriteIgnorePath(const std::string& spriteName) const {
    return GetSprite(SpriteName(spriteName));
}
