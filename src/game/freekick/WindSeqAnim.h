#pragma once
// An image-sequence animation: cycles an image through its frames at `frameSpeed` frames a second
// (the wind indicator speeds it up with the wind).
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

class WindSeqAnim : public engine::Component {
  public:
    engine::Handle<engine::ui::Image> image;  // the one on this object when unset
    std::vector<std::string> frames;          // sprite names in play order
    float frameSpeed = 5;                     // frames a second

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void SetFrameSpeed(float speed) { frameSpeed = speed; }
    int CurrentFrame() const { return _frame; }

  private:
    void Show();

    float _phase = 0;
    int _frame = 0;
};
