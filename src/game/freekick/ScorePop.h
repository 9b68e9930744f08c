#pragma once
// The points of a kick, popped over the field ("+120"), and the bonus time ("Time+15"). Both are
// provider objects: started with their text as the argument, they show for `showTime` seconds of
// game time and then close (0 keeps them until they are quit).
#include <string>

#include "game/core/KvObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

class TextPop : public KvObject {
  public:
    engine::Handle<engine::ui::Text> text;  // the one on this object or below when unset
    float showTime = 1.2f;

    using KvObject::Startup;
    void Startup(const engine::Value& arg) override;

    // The text shown for the argument.
    virtual std::string Compose(const std::string& arg) const = 0;

  private:
    engine::Routine CloseLater();
};

class ScorePop : public TextPop {
  public:
    std::string Compose(const std::string& arg) const override { return "+" + arg; }
};

class BonusTimePop : public TextPop {
  public:
    std::string Compose(const std::string& arg) const override { return "Time+" + arg; }
};
