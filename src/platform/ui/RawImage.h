#pragma once
// A whole texture (or a part of it) drawn in a rect, for pictures loaded by path such as flags.
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

class RawImage : public Graphic {
  public:
    std::string texture;      // content path; "" draws the rect in plain colour
    Rect uvRect{0, 0, 1, 1};  // the part of the texture shown, in fractions

    // Sizes the rect to the shown part of the texture; false when its size is unknown.
    bool SetNativeSize();
};

}  // namespace engine::ui
