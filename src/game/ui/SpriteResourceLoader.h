#pragma once
// Puts a picture from the resource folder into an image while the object is shown, and lets it go
// while hidden, so screens that are rarely open do not keep their large pictures loaded.
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

class SpriteResourceLoader : public engine::Component {
  public:
    engine::Handle<engine::ui::Image> target;  // null: the image on this object
    std::string spriteResourcePath;
    bool makeNativeSize = false;

    // The sprite loaded while enabled; none while disabled or when the path holds no picture.
    const std::optional<std::string>& LoadedSprite() const { return _loadedSprite; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::optional<std::string> _loadedSprite;
};
