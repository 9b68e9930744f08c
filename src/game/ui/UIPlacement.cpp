/*
 * Keeps track of which screens are open in layers shared by the UIPlacement objects. A Base screen
 * replaces what is shown, an Overlay joins it, and an Instance closes it but remembers the bases
 * in backwardLayer. When that Instance closes, the remembered bases are started again.
 */
#include "game/ui/UIPlacement.h"

#include "game/core/GameObjectProvider.h"

namespace {

// Quitting a screen runs its OnDisable, which may touch the layers: work on a copy.
std::vector<UIPlacement*> Live(const std::vector<engine::Handle<UIPlacement>>& layer) {
    std::vector<UIPlacement*> out;
    for (const auto& h : layer)
        if (UIPlacement* p = h.Get()) out.push_back(p);
    return out;
}

}  // namespace

void UIPlacement::OnEnable() {
    switch (_placeType) {
        case PlaceType::Base:
            // A base brought back by OnDisable skips this, so several returning bases do not close
            // one another.
            if (!_isBackToForward)
                for (UIPlacement* shown : Live(forwardLayer))
                    if (shown != this) GameObjectProvider::QuitObject(shown->gameObject());
            _isBackToForward = false;
            forwardLayer.clear();
            break;
        case PlaceType::Overlay:
            break;
        case PlaceType::Instance:
            for (UIPlacement* shown : Live(forwardLayer)) {
                if (shown->_placeType == PlaceType::Base) backwardLayer.emplace_back(shown);
                // Set before quitting, because OnDisable reads it. With a menu replaced by a shop
                // and then by an offer, the shop closes without reviving the menu, which returns
                // when the offer closes.
                if (shown->_placeType == PlaceType::Instance) shown->_isReplaceByInstance = true;
                GameObjectProvider::QuitObject(shown->gameObject());
            }
            forwardLayer.clear();
            break;
    }
    forwardLayer.emplace_back(this);
}

void UIPlacement::OnDisable() {
    if (_placeType != PlaceType::Instance) return;
    if (!_isReplaceByInstance) {
        forwardLayer.clear();
        const auto hidden = Live(backwardLayer);
        // Emptied before the bases start, so that anything their OnEnable stores is not wiped
        // afterwards.
        backwardLayer.clear();
        for (UIPlacement* base : hidden) {
            if (base->_placeType != PlaceType::Base) continue;
            base->_isBackToForward = true;
            GameObjectProvider::StartupObject(base->gameObject());
        }
    }
    _isReplaceByInstance = false;
}

namespace engine {
const std::vector<std::pair<std::string, UIPlacement::PlaceType>>* EnumNames<UIPlacement::PlaceType>::Get() {
    static const std::vector<std::pair<std::string, UIPlacement::PlaceType>> names = {
        {"Base", UIPlacement::PlaceType::Base},
        {"Overlay", UIPlacement::PlaceType::Overlay},
        {"Instance", UIPlacement::PlaceType::Instance},
    };
    return &names;
}
}  // namespace engine
