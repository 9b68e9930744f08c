#pragma once
// Components that play a named sound when something happens to their object: it is enabled, an
// animation event asks, or its button is pressed. They let a designer put sounds on screens and
// effects without code.
#include <limits>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

// Plays its sound each time its object is enabled.
class KvSoundPop : public engine::Component {
  public:
    std::string soundName;
    void OnEnable() override;
};

// The same, but a burst of these (a row of stars popping in) yields one sound per delayTime: every
// instance shares one last-play time.
class KvSoundPopDelay : public engine::Component {
  public:
    // Game time of the last sound of any instance; the first one always plays.
    static inline float popTime = -std::numeric_limits<float>::infinity();

    std::string soundName;
    float delayTime = 0;  // seconds
    void OnEnable() override;
};

// Animation events call SoundPop with a sound name.
class KvAnimToSound : public engine::Component {
  public:
    void SoundPop(const std::string& soundName);
};

// Plays its sound when the button on its object is clicked.
class KvButtonToSoundPop : public engine::Component {
  public:
    std::string soundName;

    virtual void ButtonAct();

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Handle<engine::ui::Button> _btn;
    engine::ui::ListenerId _listener = 0;
};
