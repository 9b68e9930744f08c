/*
 * Shows a number in a label and counts to new values with a tween over animNum that redraws at
 * each update. SetVal chooses between showing and counting; oldNum holds the last requested value,
 * so a repeated one starts nothing. The tweens are tied to this game object, which lets a new
 * count, an immediate value, enabling or disabling kill the running one.
 */
#include "game/ui/KvNumberCounting.h"

#include "game/core/KvUtilityText.h"
#include "game/core/NumberFormat.h"
#include "game/ui/ReplayEffect.h"
#include "platform/tween/EngineTweens.h"

void KvNumberCounting::SetVal(int64_t v) {
    val = v;
    if (!isStarted) {
        Show(v);
        isStarted = true;
    } else if (v != oldNum) {
        CountTo(v);
        ReplayEffect(effectObject);
    }
    oldNum = val;
}

void KvNumberCounting::SetImmediatlyVal(int64_t v) {
    // A running count would otherwise overwrite the value shown here. isStarted stays as it is, so
    // before the first SetVal the next value still shows at once.
    tween::KillTweens(gameObject());
    val = v;
    oldNum = v;
    Show(v);
}

std::string KvNumberCounting::Text() const {
    // Looks the component up without storing it, as this method is const; Label keeps what it
    // finds.
    const engine::ui::Text* label = numLabel ? numLabel.Get() : GetComponent<engine::ui::Text>();
    return label ? label->text : std::string();
}

void KvNumberCounting::SetText(const std::string& text) {
    if (auto* label = Label()) label->text = text;
}

std::string KvNumberCounting::NumberText(int64_t n) const {
    // A limit of 10000 leaves 10000 whole and shortens 10001. With a positive limit negative
    // numbers are never shortened.
    const bool shorten = shortingLimit != 0 && n > shortingLimit;
    const std::string shortForm =
        shorten ? KvUtility::intToSimple(static_cast<double>(n), true) : std::string();
    if (formatString.empty()) return shorten ? shortForm : std::to_string(n);
    if (shorten)
        return shortingFormayString.empty() ? shortForm : kv::Format(shortingFormayString, shortForm);
    return kv::Format(formatString, n);
}

void KvNumberCounting::OnEnable() {
    tween::KillTweens(gameObject());
    if (effectObject) effectObject->SetActive(false);
    if (effectLable) effectLable->gameObject()->SetActive(false);
    if (endEffectbject) endEffectbject->SetActive(false);
}

void KvNumberCounting::OnDisable() {
    tween::KillTweens(gameObject());
    isStarted = false;
}

engine::ui::Text* KvNumberCounting::Label() {
    if (!numLabel) numLabel = GetComponent<engine::ui::Text>();
    return numLabel.Get();
}

void KvNumberCounting::CountTo(int64_t v) {
    // Must come first, or two tweens would write animNum and the label in turn.
    tween::KillTweens(gameObject());
    tween::Tweens()
        .To([this] { return animNum; }, [this](const int64_t& n) { animNum = n; }, v, animTime)
        .SetIgnoreTimeScale()
        .SetTarget(gameObject())
        .OnUpdate([this] { Show(animNum); })
        .OnComplete([this] { ShowFinal(animNum); });
}

void KvNumberCounting::Show(int64_t n) {
    const std::string text = NumberText(n);
    if (auto* label = Label()) label->text = text;
    if (effectLable) {
        ReplayEffect(effectLable->gameObject());
        effectLable->text = text;
    }
}

void KvNumberCounting::ShowFinal(int64_t n) {
    Show(n);
    if (endEffectbject) endEffectbject->SetActive(true);
}
