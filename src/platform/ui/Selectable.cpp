/*
 * Pointer events only set two flags, whether the pointer is inside and whether it is held down.
 * CurrentState derives the state from those flags and from whether the widget takes input, and
 * ApplyState shows it on the target graphic as a tint or a sprite. ApplyState remembers the state
 * it last showed, so the call from Update does nothing until the state changes. That polling also
 * catches changes that come with no event, such as a cleared interactable or a canvas group that
 * starts to forbid input. The codecs at the end read and write the colours and the transition
 * names.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/engine/FieldCodec.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace engine::ui {

// The multiplier scales alpha as well as the colour channels, and each result is capped at 1: with
// multiplier 2, the default disabled colour (0.78, 0.78, 0.78, 0.5) becomes opaque white.
Color ColorBlock::For(SelectionState s) const {
    Color c = normalColor;
    switch (s) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            c = highlightedColor;
            break;
        case SelectionState::Pressed:
            c = pressedColor;
            break;
        case SelectionState::Disabled:
            c = disabledColor;
            break;
    }
    return {std::min(1.f, c.r * colorMultiplier), std::min(1.f, c.g * colorMultiplier),
            std::min(1.f, c.b * colorMultiplier), std::min(1.f, c.a * colorMultiplier)};
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

// The order decides which state wins. Disabled hides the pointer flags without clearing them. A
// press dragged off the widget shows Normal, and shows Pressed again if the pointer returns before
// Up, because Exit leaves _down set.
SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_down && _inside) return SelectionState::Pressed;
    if (_inside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Enter || kind == PointerEventKind::Exit ||
           kind == PointerEventKind::Down || kind == PointerEventKind::Up;
}

void Selectable::OnPointerEvent(PointerEventKind kind, PointerEventData&) {
    switch (kind) {
        case PointerEventKind::Enter:
            _inside = true;
            break;
        case PointerEventKind::Exit:
            _inside = false;
            break;
        case PointerEventKind::Down:
            // A press that begins while input is refused is not remembered, so the widget does not
            // turn Pressed if it becomes interactable before the release.
            _down = IsInteractable();
            break;
        case PointerEventKind::Up:
            _down = false;
            break;
        default:
            break;
    }
    ApplyState(false);
}

void Selectable::Awake() {
    // A graphic that is already assigned is kept.
    if (!targetGraphic) targetGraphic.Reset(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    ApplyState(true);
}

void Selectable::OnDisable() {
    // Forget the pointer, so that a widget enabled again does not come back pressed or highlighted
    // from before.
    _down = _inside = false;
    ApplyState(true);
}

void Selectable::Update() {
    ApplyState(false);
}

void Selectable::ApplyState(bool instant) {
    // CurrentState reports Disabled for an inactive or disabled component as well, so this test
    // comes first to show the normal look instead.
    const SelectionState s = IsActiveAndEnabled() ? CurrentState() : SelectionState::Normal;
    // The first call goes through even when the state equals the initial _shown, and an instant
    // call always does. Otherwise colours or sprites edited while the state stays the same are not
    // shown until it next changes.
    if (_applied && s == _shown && !instant) return;
    const SelectionState previous = _applied ? _shown : SelectionState::Normal;
    _applied = true;
    _shown = s;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (transition == Transition::ColorTint) {
        g->CrossFadeColor(colors.For(s), instant ? 0 : colors.fadeDuration);
    } else if (transition == Transition::SpriteSwap) {
        if (auto* img = dynamic_cast<Image*>(g)) {
            // The sprite shown in the normal state is whatever the image had when it left it.
            if (previous == SelectionState::Normal || !_haveNormalSprite) {
                // Going from Highlighted to Pressed must not save again, since the image then
                // holds the highlighted sprite.
                _normalSprite = img->sprite;
                _haveNormalSprite = true;
            }
            const std::string* swap = nullptr;
            if (s == SelectionState::Highlighted) swap = &highlightedSprite;
            if (s == SelectionState::Pressed) swap = &pressedSprite;
            if (s == SelectionState::Disabled) swap = &disabledSprite;
            // Normal has no swap sprite, so returning to it restores the saved one.
            img->sprite = swap && !swap->empty() ? *swap : _normalSprite;
        }
    }
}

}  // namespace engine::ui

namespace engine {

void FieldCodec<ui::ColorBlock>::Read(ui::ColorBlock& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object of state colours");
    // Work on a copy of the current values, so a key that is absent keeps what the block already
    // had.
    ui::ColorBlock c = out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        if (k == "normalColor")
            FieldCodec<Color>::Read(c.normalColor, *it, ctx);
        else if (k == "highlightedColor")
            FieldCodec<Color>::Read(c.highlightedColor, *it, ctx);
        else if (k == "pressedColor")
            FieldCodec<Color>::Read(c.pressedColor, *it, ctx);
        else if (k == "disabledColor")
            FieldCodec<Color>::Read(c.disabledColor, *it, ctx);
        else if (k == "colorMultiplier")
            FieldCodec<float>::Read(c.colorMultiplier, *it, ctx);
        else if (k == "fadeDuration")
            FieldCodec<float>::Read(c.fadeDuration, *it, ctx);
        else
            ctx.Fail("unknown key '" + k + "' in colours");
    }
    out = c;
}

// Writes every key, defaults included, under the names Read accepts; a renamed key has to change
// in both.
nlohmann::json FieldCodec<ui::ColorBlock>::Write(const ui::ColorBlock& c, SaveContext& ctx) {
    return {{"normalColor", FieldCodec<Color>::Write(c.normalColor, ctx)},
            {"highlightedColor", FieldCodec<Color>::Write(c.highlightedColor, ctx)},
            {"pressedColor", FieldCodec<Color>::Write(c.pressedColor, ctx)},
            {"disabledColor", FieldCodec<Color>::Write(c.disabledColor, ctx)},
            {"colorMultiplier", c.colorMultiplier},
            {"fadeDuration", c.fadeDuration}};
}

// The table is built on the first call and lives until the program ends, so the pointer stays
// valid. A new transition needs a row here to have a name.
const std::vector<std::pair<std::string, ui::Transition>>* EnumNames<ui::Transition>::Get() {
    static const std::vector<std::pair<std::string, ui::Transition>> names = {
        {"None", ui::Transition::None},
        {"ColorTint", ui::Transition::ColorTint},
        {"SpriteSwap", ui::Transition::SpriteSwap},
    };
    return &names;
}

}  // namespace engine
