#pragma once
// The carrier of a picture toast that is queued later (see MsgSimpleTextDelayed).
#include <string>

#include "game/ui/MsgSimpleTextDelayed.h"

class ImgMsgTextDelayed : public MsgSimpleTextDelayed {
  public:
    std::string spr;  // sprite name

    void Init(float delayTime, const std::string& sprite, const std::string& message,
              const std::string& soundName, bool realTime);

  protected:
    void QueueMessage() override;
};
