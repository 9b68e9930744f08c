#pragma once
// The font swap for 3D texts: the same choice of font as for UI texts, with the renderer switched to
// the font's material (a 3D text draws its glyphs from the font's texture). Sizes and spacing stay
// as authored; they are world sizes the scene was laid out with.
//
// A font's material is the shared material named like the font ("fonts/noto-cjk-kr" is the file
// content/fonts/noto-cjk-kr.json); a font without one leaves the renderer's material alone.
#include <string>
#include <vector>

#include "game/persistence/LocalData.h"
#include "game/ui/LocalizeComponent.h"
#include "platform/engine/Object.h"
#include "platform/scene/Material.h"
#include "platform/scene/TextMesh.h"

class KvFontReplaceTextMesh : public LocalizeComponent {
  public:
    std::string defaultLanCode = "english";
    std::vector<LocalData> opt;
    // Captured at creation.
    std::string defaultFont;
    float defaultSize = 0;       // declared for parity with UI texts; 3D text sizes are not changed
    float defaultLineSpace = 0;  // likewise
    engine::Handle<engine::TextMesh> lbl;

    void Awake() override;
    void OnEnable() override;
    void OnLocalize() override { Apply(); }
    void Apply();

  private:
    // `preferred` (the authored material) when set, else the font's own material.
    void UseFont(const std::string& font, const engine::MaterialPtr& preferred);

    engine::MaterialPtr _defaultMaterial;  // the renderer's material as authored
};
