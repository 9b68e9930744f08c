#pragma once
// A picture that changes with the language (a title logo with words in it): the sprite of the pair
// for the current language, else the default sprite. Sprites are named by their resource path; one
// the sprite registry does not know leaves the image empty.
#include <string>
#include <vector>

#include "game/ui/LocalizeComponent.h"
#include "platform/engine/FieldCodecFwd.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

class LocalizeImage : public LocalizeComponent {
  public:
    struct Pair {
        std::string lanCode;
        std::string sprite;  // an editor reference, kept as data; spritePath is what loads
        std::string spritePath;
    };

    engine::Handle<engine::ui::Image> targetImg;  // null: the image on this object
    std::string defaultSpr;                       // kept as data, not read
    std::string defaultSprPath;
    std::vector<Pair> pairs;
    bool makeNativsSize = false;  // size the image to its picture after each pick

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnLocalize() override { Pick(); }

    // Loads the picture for the current language.
    void Pick();

  private:
    void Load(const std::string& path);

    bool _setNativeFlag = false;  // the native size was applied after the last pick
};

template <>
struct engine::FieldCodec<LocalizeImage::Pair> {
    static const char* Name() { return "LocalizeImagePair"; }
    static void Read(LocalizeImage::Pair& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const LocalizeImage::Pair& v, SaveContext& ctx);
};
