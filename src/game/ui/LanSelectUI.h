#pragma once
// The language picker: one entry per language with a background that lights up for the chosen one.
// Choosing stores the language in the settings, switches the string tables (every localised text
// redraws) and closes the picker; the settings are saved when it closes.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecFwd.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

class LanSelectUI : public engine::Component {
  public:
    struct LanEntity {
        std::string id;  // language code ("korean")
        engine::Handle<engine::ui::Image> bgImage;
    };

    std::vector<LanEntity> lanEntity;

    void OnEnable() override { Draw(); }
    void OnDisable() override;

    // Bound to each entry's button with its language code.
    void ButtonAct_Select(const std::string& code);
    // Lights the chosen entry, dims the others and has the options panel redraw its language name.
    void Draw();

  private:
    void Quit();
};

template <>
struct engine::FieldCodec<LanSelectUI::LanEntity> {
    static const char* Name() { return "LanEntity"; }
    static void Read(LanSelectUI::LanEntity& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const LanSelectUI::LanEntity& v, SaveContext& ctx);
};
