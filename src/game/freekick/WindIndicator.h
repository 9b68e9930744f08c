#pragma once
// The wind sign of a free kick: hidden in calm air, else the strength in m/s and an arrow animation
// that points with the wind and runs faster the stronger it blows.
#include <string>

#include "game/freekick/WindSeqAnim.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

class WindIndicator : public engine::Component {
  public:
    engine::Handle<engine::GameObject> anchor;
    engine::Handle<engine::ui::Text> windText;
    engine::Handle<::WindSeqAnim> WindSeqAnim;
    engine::Handle<engine::GameObject> windAnimAnchor;  // mirrored for a wind from the other side

    void OnEnable() override;
    void OnDisable() override;
    void UpdateUI(float wind);

    static std::string WindText(float wind);

  private:
    bool _subscribed = false;
};
