/*
 * Runs a yes/no box from opening to its single answer. Enabling resets the answer flag and the
 * sounds, Init fills the layout and may start a countdown, and Update turns an expired countdown
 * into a "no". Clicks and the countdown both end in ButtonActSelect, which plays the sound, calls
 * the handler and then closes the box.
 */
#include "game/ui/Dialogue.h"

#include <algorithm>
#include <cmath>

#include "game/audio/KvUtilitySound.h"
#include "game/core/GameObjectProvider.h"
#include "platform/engine/Time.h"

namespace {

void ShowButton(engine::GameObject* button, engine::ui::Text* label, const std::string& caption) {
    if (!button) return;
    // An empty caption hides the button and leaves the old label text, which is overwritten when a
    // caption is next given.
    button->SetActive(!caption.empty());
    if (label && !caption.empty()) label->text = caption;
}

}  // namespace

// Rounds to the nearest whole number, with exact halves going to the even side: 2.5 has floor 2,
// which is even and stays 2, while 3.5 has floor 3, which is odd and becomes 4.
int Dialogue::AutoCount(float seconds) {
    const float lower = std::floor(seconds);
    const float rest = seconds - lower;
    int n = static_cast<int>(lower);
    if (rest > 0.5f || (rest == 0.5f && n % 2 != 0)) ++n;
    return n;
}

void Dialogue::OnEnable() {
    _answered = false;
    KvUtility::soundPopAtOrigin(kOpenSound);
    // Custom sounds from an earlier use are dropped here, so Init has to run after the box is
    // enabled for its sound names to last.
    yesSound = kButtonSound;
    noSound = kButtonSound;
}

void Dialogue::Init(const std::string& title, const std::string& iconSprite, const std::string& message,
                    const std::string& yesCaption, const std::string& noCaption, SelectAction handler,
                    bool autoClose, const std::string& yesSoundName, const std::string& noSoundName) {
    if (titleText) titleText->text = title;
    if (messageText) messageText->text = message;
    selectAction = std::move(handler);
    ShowButton(yesBtn.Get(), yesText.Get(), yesCaption);
    ShowButton(noBtn.Get(), noText.Get(), noCaption);
    if (iconImage) {
        iconImage->gameObject()->SetActive(!iconSprite.empty());
        if (!iconSprite.empty()) {
            iconImage->sprite = iconSprite;
            // Comes after the sprite is assigned, because the native size is taken from the
            // current sprite.
            if (!iconImage->preserveAspect) iconImage->SetNativeSize();
        }
    }
    if (!yesSoundName.empty()) yesSound = yesSoundName;
    if (!noSoundName.empty()) noSound = noSoundName;
    autoTime = autoClose ? kAutoCloseSeconds : 0;
    if (autoText) {
        // The countdown's parent is switched, so whatever frames the number is hidden along with
        // it.
        if (auto* parent = autoText->transform()->Parent()) parent->gameObject()->SetActive(autoClose);
        ShowAutoCount();
    }
}

void Dialogue::InitWithColor(const std::string& title, const std::string& iconSprite,
                             engine::Color spriteColor, const std::string& message,
                             const std::string& yesCaption, const std::string& noCaption,
                             SelectAction handler, bool autoClose, const std::string& yesSoundName,
                             const std::string& noSoundName) {
    Init(title, iconSprite, message, yesCaption, noCaption, std::move(handler), autoClose, yesSoundName,
         noSoundName);
    if (iconImage && !iconSprite.empty()) iconImage->color = spriteColor;
}

void Dialogue::ShowAutoCount() {
    if (autoText) autoText->text = std::to_string(AutoCount(std::max(autoTime, 0.f)));
}

void Dialogue::Update() {
    // Runs ahead of the early return, so the base class gets its frame even when no countdown is
    // active.
    KvAnimateClose::Update();
    if (autoTime <= 0) return;
    autoTime -= engine::Time::DeltaTime();
    ShowAutoCount();
    // The time is now zero or less, so the next frame stops at the check above and the "no" is
    // sent once.
    if (autoTime <= 0) ButtonActSelect(kNo);
}

void Dialogue::ButtonActSelect(int selectOption) {
    if (_answered || isQuit || isKill) return;
    // Set before the handler runs, so a handler that calls back into this method cannot answer
    // twice.
    _answered = true;
    KvUtility::soundPopAtOrigin(selectOption == kYes ? yesSound : noSound);
    if (selectAction) selectAction(selectOption);
    // Without a provider there is nothing to run the close, so the box is just switched off.
    if (GameObjectProvider::Instance())
        GameObjectProvider::KillObject(gameObject());
    else
        gameObject()->SetActive(false);
}
