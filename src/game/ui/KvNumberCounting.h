#pragma once
// A number that counts to its new value instead of jumping (coins, bucks, scores). The count runs on
// real time so it keeps going while the game is paused behind a dialogue. Large numbers can be
// shortened ("12K") above a limit.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

class KvNumberCounting : public engine::Component {
  public:
    engine::Handle<engine::ui::Text> numLabel;  // the text on this object when not set
    int64_t val = 0;
    std::string formatString;          // {0} is the number; empty: the number alone
    std::string shortingFormayString;  // {0} is the short form, used when shortened
    int step = 20;
    float animTime = 0.5f;
    engine::Handle<engine::GameObject> effectObject;    // replayed at each change
    engine::Handle<engine::GameObject> endEffectbject;  // shown when a count ends
    engine::Handle<engine::ui::Text> effectLable;       // repeats the number
    int shortingLimit = 0;                              // 0: never shorten
    bool isStarted = false;
    int64_t oldNum = 0;
    int64_t animNum = 0;

    int64_t Val() const { return val; }
    // The first value after enabling shows at once; later ones count from where the last count got to.
    void SetVal(int64_t v);
    int64_t ImmediatlyVal() const { return val; }
    void SetImmediatlyVal(int64_t v);
    std::string Text() const;
    void SetText(const std::string& text);

    // The label text for `n`.
    std::string NumberText(int64_t n) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::ui::Text* Label();
    void CountTo(int64_t v);
    void Show(int64_t n);
    void ShowFinal(int64_t n);
};
