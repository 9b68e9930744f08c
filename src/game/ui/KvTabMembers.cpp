// The tabs that switch at once: shown objects, colours and sprites.
#include "game/ui/KvTab.h"

namespace {

// Gives null both for a number outside the list and for a handle that is not set, so callers need
// a single test. The range is checked on the signed number first, since -1 cast to size_t would
// become a huge index.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int num) {
    if (num < 0 || num >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(num)].Get();
}

const std::string* At(const std::vector<std::string>& list, int num) {
    if (num < 0 || num >= static_cast<int>(list.size())) return nullptr;
    // Points into the list itself, so it holds only until the vector changes. Null means out of
    // range; an empty name still gives a pointer.
    return &list[static_cast<size_t>(num)];
}

}  // namespace

// After TabAllActive currentTabs is -2, which At turns into null, as it does -1.
engine::GameObject* KvTabSelect::GetCurrentTabObject() { return At(tabs, currentTabs); }

void KvTabSelect::ActivateEntity(int num) {
    if (auto* go = At(tabs, num)) go->SetActive(true);
}

void KvTabSelect::DeactivateEntity(int num) {
    if (auto* go = At(tabs, num)) go->SetActive(false);
}

void KvTabColorSelect::ActivateEntity(int num) {
    if (auto* img = At(tabs, num)) img->color = activeColor;
}

void KvTabColorSelect::DeactivateEntity(int num) {
    if (auto* img = At(tabs, num)) img->color = deactieColor;
}

void KvTabTextColorSelect::ActivateEntity(int num) {
    if (auto* text = At(tabs, num)) text->color = activeColor;
}

void KvTabTextColorSelect::DeactivateEntity(int num) {
    if (auto* text = At(tabs, num)) text->color = deactieColor;
}

void KvTabImageSelect::ActivateEntity(int num) {
    if (auto* img = At(tabs, num)) img->SetSprite(activeSprite);
}

void KvTabImageSelect::DeactivateEntity(int num) {
    if (auto* img = At(tabs, num)) img->SetSprite(deactieSprite);
}

// The base DeactivateEntity does nothing, so the other faces leave the shared image alone, and a
// number outside the list keeps the last sprite.
void KvTabImageAssign::ActivateEntity(int num) {
    const std::string* sprite = At(tabs, num);
    if (!sprite || !targetImage) return;
    targetImage->SetSprite(*sprite);
    // Has to follow SetSprite, or the image would take the size of the previous sprite.
    if (makeNativeSize) targetImage->SetNativeSize();
}

void KvTabSpriteSelect::ActivateEntity(int num) {
    const std::string* sprite = At(tabs, num);
    if (sprite && targetSprite) targetSprite->SetSprite(*sprite);
}
