/*
 * Enters the UI component types in the type registry, so that content and the calls set in it can
 * reach C++ members by string. RegisterUITypes is the way in and hands one registry to three
 * helpers. Field and Method bind members directly, while AddPropertyField pairs a getter with a
 * setter for state kept behind methods. This has to run before a call naming a component type is
 * invoked, because UICall looks up each component's type and skips those it does not find. The
 * strings are what content holds, so renaming one breaks content that uses it.
 */
#include "platform/ui/UITypes.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PropertyField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace engine::ui {
namespace {

// Setters are listed as methods as well as property fields, so an event's call can use them too.
// UICall hands over one value at most, so a method that needs more cannot be driven that way.
void RegisterLayout(TypeRegistry& r) {
    r.Register<RectTransform>("RectTransform")
        .Method("AnchorMin", &RectTransform::AnchorMin)
        .Method("SetAnchorMin", &RectTransform::SetAnchorMin)
        .Method("AnchorMax", &RectTransform::AnchorMax)
        .Method("SetAnchorMax", &RectTransform::SetAnchorMax)
        .Method("Pivot", &RectTransform::Pivot)
        .Method("SetPivot", &RectTransform::SetPivot)
        .Method("AnchoredPosition", &RectTransform::AnchoredPosition)
        .Method("SetAnchoredPosition", &RectTransform::SetAnchoredPosition)
        .Method("SizeDelta", &RectTransform::SizeDelta)
        .Method("SetSizeDelta", &RectTransform::SetSizeDelta)
        .Method("OffsetMin", &RectTransform::OffsetMin)
        .Method("SetOffsetMin", &RectTransform::SetOffsetMin)
        .Method("OffsetMax", &RectTransform::OffsetMax)
        .Method("SetOffsetMax", &RectTransform::SetOffsetMax)
        .Method("Size", &RectTransform::Size)
        .Method("SetSizeWithCurrentAnchors", &RectTransform::SetSizeWithCurrentAnchors)
        .Method("SetInsetAndSizeFromParentEdge", &RectTransform::SetInsetAndSizeFromParentEdge)
        .Method("ContainsScreenPoint", &RectTransform::ContainsScreenPoint)
        .Method("ParentRect", &RectTransform::ParentRect)
        .Method("GetCanvas", &RectTransform::GetCanvas)
        .Method("RootCanvas", &RectTransform::RootCanvas)
        .Method("ForceUpdateLayout", &RectTransform::ForceUpdateLayout);
    // Anchors before positions, so a rect read from content lands where its numbers say.
    AddPropertyField("RectTransform", "anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    AddPropertyField("RectTransform", "anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    AddPropertyField("RectTransform", "pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    // Size and position stay below the anchors and pivot; a new property that depends on the
    // anchors belongs down here too.
    AddPropertyField("RectTransform", "sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    AddPropertyField("RectTransform", "anchoredPosition", &RectTransform::AnchoredPosition,
                     &RectTransform::SetAnchoredPosition);

    // These are plain fields with no setter to announce a change. The cached canvas order copes
    // with that by comparing sortingOrder, overrideSorting and each sorting canvas's layer (from
    // renderMode and worldCamera) whenever it is asked for.
    r.Register<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Method("IsRootCanvas", &Canvas::IsRootCanvas)
        .Method("RootCanvas", &Canvas::RootCanvas)
        .Method("IsScreenSpace", &Canvas::IsScreenSpace)
        .Method("CanvasToScreen", &Canvas::CanvasToScreen)
        .Method("ScreenToCanvas", &Canvas::ScreenToCanvas)
        .Method("ScaleFactor", &Canvas::ScaleFactor)
        .Method("Refresh", &Canvas::Refresh);

    r.Register<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit)
        .Method("ComputeScale", &CanvasScaler::ComputeScale);

    // Hit tests read blocksRaycasts and ignoreParentGroups afresh, nearest group first. With
    // ignoreParentGroups set on an enabled group one level up that blocks raycasts, a group two
    // levels up is no longer asked.
    r.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

    r.Register<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
    // Has nothing to set or call, but is registered all the same so that the type can be found by
    // name.
    r.Register<RectMask2D>("RectMask2D");
}

// Graphic goes in before Text, Image and RawImage, which name it as their base; keep that order
// unless Base is known to accept a type not yet registered.
void RegisterGraphics(TypeRegistry& r) {
    r.Register<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("material", &Graphic::material)
        .Method("CrossFadeColor", &Graphic::CrossFadeColor)
        .Method("CrossFadeAlpha", &Graphic::CrossFadeAlpha)
        .Method("TintColor", &Graphic::TintColor)
        .Method("FadeAlpha", &Graphic::FadeAlpha)
        .Method("DrawColor", &Graphic::DrawColor)
        .Method("GetCanvas", &Graphic::GetCanvas);

    // Base links the type to Graphic for lookups by name: a call whose component is "Graphic" also
    // reaches a Text that has the method. A call to SetText with the argument "Ready" passes that
    // string in place of the event's value.
    r.Register<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("supportRichText", &Text::supportRichText)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Method("SetText", &Text::SetText)
        .Method("PlainText", &Text::PlainText)
        .Method("PreferredWidth", &Text::PreferredWidth)
        .Method("PreferredHeight", &Text::PreferredHeight)
        .Method("ResolvedFontSize", &Text::ResolvedFontSize);

    r.Register<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::imageType)  // "type" names the component in content
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillCenter", &Image::fillCenter)
        .Field("preserveAspect", &Image::preserveAspect)
        .Method("SetSprite", &Image::SetSprite)
        .Method("FillAmount", &Image::FillAmount)
        .Method("SetFillAmount", &Image::SetFillAmount)
        .Method("SetNativeSize", &Image::SetNativeSize)
        .Method("PixelsPerUnit", &Image::PixelsPerUnit);
    // Goes through the setter instead of binding a member, so a value from content takes the same
    // path as one set by code.
    AddPropertyField("Image", "fillAmount", &Image::FillAmount, &Image::SetFillAmount);

    // Its base is Graphic, not Image, so a call whose component is "Image" passes over a RawImage.
    r.Register<RawImage>("RawImage")
        .Base<Graphic>()
        .Field("texture", &RawImage::texture)
        .Field("uvRect", &RawImage::uvRect)
        .Method("SetNativeSize", &RawImage::SetNativeSize);
}

// Event fields such as Toggle's onValueChanged are read and written as their list of calls.
// Listeners added by code are not part of that list: they are not saved, and reading the field
// leaves them in place.
void RegisterWidgets(TypeRegistry& r) {
    r.Register<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("highlightedSprite", &Selectable::highlightedSprite)
        .Field("pressedSprite", &Selectable::pressedSprite)
        .Field("disabledSprite", &Selectable::disabledSprite)
        .Method("IsInteractable", &Selectable::IsInteractable)
        .Method("CurrentState", &Selectable::CurrentState)
        .Method("IsPressed", &Selectable::IsPressed)
        .Method("IsHighlighted", &Selectable::IsHighlighted);

    // With Selectable as base, a call can name either "Button" or "Selectable" as its component
    // and reach the same object.
    r.Register<Button>("Button")
        .Base<Selectable>()
        .Field("onClick", &Button::onClick)
        .Field("onPointerDown", &Button::onPointerDown)
        .Field("onPointerUp", &Button::onPointerUp)
        .Method("Click", &Button::Click);

    // Register, Unregister and NotifyToggleOn are left out, as they are bookkeeping between the
    // toggles and their group. SetAllTogglesOff works from a call even while allowSwitchOff is
    // false, because it lifts that rule for its own duration.
    r.Register<ToggleGroup>("ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);

    // SetIsOn suits a call without a fixed argument: when another toggle turns on, its
    // onValueChanged passes true, and this toggle turns on as well. SetIsOn raises this toggle's
    // own event on a change; SetIsOnWithoutNotify is there for calls that should not set off a
    // chain. SetGroup is not listed, so content names the group through the field.
    r.Register<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("group", &Toggle::group)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("IsOn", &Toggle::IsOn)
        .Method("SetIsOn", &Toggle::SetIsOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
    // Content sets the starting state; nobody is told about it.
    AddPropertyField("Toggle", "isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify);

    // No Selectable base here, so calls that name "Selectable" pass over it. Velocity and scroll
    // position are exposed as methods only; unlike Image's fillAmount they have no property field.
    r.Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement)
        .Method("Velocity", &ScrollRect::Velocity)
        .Method("SetVelocity", &ScrollRect::SetVelocity)
        .Method("IsDragging", &ScrollRect::IsDragging)
        .Method("NormalizedPosition", &ScrollRect::NormalizedPosition)
        .Method("SetNormalizedPosition", &ScrollRect::SetNormalizedPosition)
        .Method("SetContentPosition", &ScrollRect::SetContentPosition)
        .Method("ViewRect", &ScrollRect::ViewRect);

    // The field layoutPages and the method LayoutPages differ only in the case of their first
    // letter, so content must spell them exactly. Likewise startingPage is a field that content
    // can set, while the current page is reached through methods.
    r.Register<ScrollSnap>("ScrollSnap")
        .Field("startingPage", &ScrollSnap::startingPage)
        .Field("swipeThreshold", &ScrollSnap::swipeThreshold)
        .Field("snapSpeed", &ScrollSnap::snapSpeed)
        .Field("layoutPages", &ScrollSnap::layoutPages)
        .Field("pageSpacing", &ScrollSnap::pageSpacing)
        .Field("onPageChange", &ScrollSnap::onPageChange)
        .Method("CurrentPage", &ScrollSnap::CurrentPage)
        .Method("PageCount", &ScrollSnap::PageCount)
        .Method("SetPage", &ScrollSnap::SetPage)
        .Method("NextPage", &ScrollSnap::NextPage)
        .Method("PreviousPage", &ScrollSnap::PreviousPage)
        .Method("IsMoving", &ScrollSnap::IsMoving)
        .Method("LayoutPages", &ScrollSnap::LayoutPages);

    // An event added to the class needs a line here as well, or content has no field in which to
    // list calls for it. Button has fields with some of the same names; they belong to another
    // type and are filled separately.
    r.Register<EventTrigger>("EventTrigger")
        .Field("onPointerEnter", &EventTrigger::onPointerEnter)
        .Field("onPointerExit", &EventTrigger::onPointerExit)
        .Field("onPointerDown", &EventTrigger::onPointerDown)
        .Field("onPointerUp", &EventTrigger::onPointerUp)
        .Field("onPointerClick", &EventTrigger::onPointerClick)
        .Field("onBeginDrag", &EventTrigger::onBeginDrag)
        .Field("onDrag", &EventTrigger::onDrag)
        .Field("onEndDrag", &EventTrigger::onEndDrag);

    // Only the drag threshold is a setting; the rest are queries about the pointer's present
    // state.
    r.Register<EventSystem>("EventSystem")
        .Field("dragThreshold", &EventSystem::dragThreshold)
        .Method("IsPointerOverUI", &EventSystem::IsPointerOverUI)
        .Method("PressedObject", &EventSystem::PressedObject)
        .Method("DraggedObject", &EventSystem::DraggedObject);
}

}  // namespace

void RegisterUITypes() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a repeated call, even one made during registration, returns
    // at once and no type is entered twice from here.
    done = true;
    auto& r = TypeRegistry::Instance();
    // Each Base link stays within one helper, so these three do not depend on each other's order
    // through their base types.
    RegisterLayout(r);
    RegisterGraphics(r);
    RegisterWidgets(r);
}

}  // namespace engine::ui
