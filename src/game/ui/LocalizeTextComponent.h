#pragma once
// What the single-key text components share: a key whose text is put on the object's texts at
// start, on every later enable and on every language switch. An empty key takes the text authored
// on the object as the key, so a designer can type the key straight into the label.
#include <string>

#include "game/ui/LocalizeComponent.h"

class LocalizeTextComponent : public LocalizeComponent {
  public:
    std::string key;
    bool mStarted = false;  // Start has run; enables before it leave the first draw to Start

    void Start() override;
    void OnEnable() override;
    void OnLocalize() override { Localize(); }

    // Writes Compose(value) into the texts; an empty value changes nothing.
    void set_value(const std::string& value);
    void Localize();

  protected:
    // The text shown for the looked-up `value`.
    virtual std::string Compose(const std::string& value) const { return value; }

  private:
    bool _keyTaken = false;
};
