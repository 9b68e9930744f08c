#pragma once
// The stock of pictures by name. A sprite is the registry's name of a picture, its resource path
// ("ui/icon/coin"); the game asks for it by the picture's own name, the last part of that path
// ("coin"), so the currency icons and badges are found without knowing where the pictures lie.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class SpriteProvider : public engine::Component {
  public:
    // A picture loaded from the resource folder the first time it is asked for.
    struct SpriteResource {
        std::string name;
        std::string pathName;
        std::string tagName;
        std::optional<std::string> loadedSprite;

        // Loads the sprite at pathName on first use and keeps it; none while the resources lack it.
        std::optional<std::string> GetSprite();
        void UnloadSprite() { loadedSprite.reset(); }
    };

    static SpriteProvider* Instance() { return _instance.Get(); }

    std::vector<std::string> preparedSprite;  // stocked at creation
    std::map<std::string, std::string> spriteStock;
    std::map<std::string, SpriteResource> spriteResourceStock;

    // The first provider becomes Instance and stocks preparedSprite; a later one removes its whole
    // object.
    void Awake() override;
    // The provider's own object is only a holder: it switches itself off.
    void OnEnable() override;
    void OnDestroy() override;

    // The name a sprite is stocked under: the text after its last "/".
    static std::string SpriteName(const std::string& sprite);

    // Stocks `spr` under its name; a later sprite of the same name replaces the earlier. An empty
    // sprite is ignored.
    void InsertSprite(const std::string& spr);
    void PreparedSpriteToStock();
    // The sprite stocked under exactly that name, or none.
    std::optional<std::string> GetSprite(const std::string& spriteName) const;
    // The same for the text after the last "/" of `spriteName`.
    std::optional<std::string> GetSpriteIgnorePath(const std::string& spriteName) const;

  private:
    static inline engine::Handle<SpriteProvider> _instance;
};
