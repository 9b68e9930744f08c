#pragma once
// The carrier of a text toast that is queued later: it waits on the game clock (stopped while the
// game is paused) or on real time, queues the toast, and removes its own object.
#include <string>

#include "platform/engine/Component.h"

class MsgSimpleTextDelayed : public engine::Component {
  public:
    float destroyTime = 0;  // the delay in seconds
    std::string msg;
    std::string sound;
    float startTime = 0;
    bool isCompleted = false;
    bool isRealTime = false;

    void Init(float delayTime, const std::string& message, const std::string& soundName, bool realTime);
    void OnEnable() override;
    void Update() override;

  protected:
    float Now() const;
    virtual void QueueMessage();
};
