#pragma once
// The ready screens of a free kick: a tap anywhere starts play. The single ready screen also arms
// the swipe input, which the versus match arms itself once the user's kick is due.
#include "platform/engine/Component.h"

class FreekickReadyUI : public engine::Component {
  public:
    void Trigger_PointDown();
};

class HandStrokeTimeUI : public engine::Component {
  public:
    void Trigger_PointDown();
};
