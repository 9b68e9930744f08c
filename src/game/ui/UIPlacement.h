#pragma once
// Keeps the screen stack consistent. A base screen closes whatever else is shown; a temporary
// (instance) screen hides the shown screens and, when it closes, brings the base screens it hid
// back; an overlay closes nothing.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/Object.h"

class UIPlacement : public engine::Component {
  public:
    enum class PlaceType { Base = 0, Overlay = 1, Instance = 2 };

    // The base screens a temporary screen hid, and the screens currently shown. Shared by all.
    static inline std::vector<engine::Handle<UIPlacement>> backwardLayer;
    static inline std::vector<engine::Handle<UIPlacement>> forwardLayer;

    PlaceType Type() const { return _placeType; }
    void SetType(PlaceType type) { _placeType = type; }
    bool IsReplaceByInstance() const { return _isReplaceByInstance; }
    bool IsBackToForward() const { return _isBackToForward; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend void RegisterScreenStackTypes();

    PlaceType _placeType = PlaceType::Base;
    // Closed by another temporary screen: its own closing must restore nothing.
    bool _isReplaceByInstance = false;
    // Being restored: its opening must not close the others.
    bool _isBackToForward = false;
};

namespace engine {
template <>
struct EnumNames<UIPlacement::PlaceType> {
    static const std::vector<std::pair<std::string, UIPlacement::PlaceType>>* Get();
};
}  // namespace engine
