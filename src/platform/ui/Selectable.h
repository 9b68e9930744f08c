#pragma once
// The base of widgets the player presses: whether it takes input, and how it shows its state
// (normal, highlighted under the pointer, pressed, disabled) on its target graphic, by tint or by
// swapping sprites.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecFwd.h"
#include "platform/ui/PointerEvents.h"

namespace engine::ui {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class Transition { None, ColorTint, SpriteSwap };

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // real seconds
    Color For(SelectionState s) const;
};

class Selectable : public Component, public PointerHandler {
  public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Handle<Graphic> targetGraphic;  // the graphic on the same object when not set
    std::string highlightedSprite, pressedSprite, disabledSprite;  // SpriteSwap; "" keeps the normal one

    // Interactable, enabled on an active object, and not under a canvas group that forbids it.
    bool IsInteractable() const;
    SelectionState CurrentState() const;
    bool IsPressed() const { return CurrentState() == SelectionState::Pressed; }
    bool IsHighlighted() const { return CurrentState() == SelectionState::Highlighted; }

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  protected:
    // Shows the current state; `instant` skips the fade.
    void ApplyState(bool instant);

  private:
    bool _down = false, _inside = false;
    bool _applied = false;
    SelectionState _shown = SelectionState::Normal;
    std::string _normalSprite;
    bool _haveNormalSprite = false;
};

}  // namespace engine::ui

namespace engine {
// {"normalColor": ..., "highlightedColor": ..., "pressedColor": ..., "disabledColor": ...,
//  "colorMultiplier": 1, "fadeDuration": 0.1}, each key optional.
template <>
struct FieldCodec<ui::ColorBlock> {
    static const char* Name() { return "colors"; }
    static void Read(ui::ColorBlock& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const ui::ColorBlock& c, SaveContext& ctx);
};
template <>
struct EnumNames<ui::Transition> {
    static const std::vector<std::pair<std::string, ui::Transition>>* Get();
};
}  // namespace engine
