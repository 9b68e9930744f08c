/*
 * Builds the table of ease names and values once, on the first call, and afterwards hands out a
 * pointer to that same table.
 */
#include "platform/tween/EaseField.h"

namespace engine {

const std::vector<std::pair<std::string, tween::Ease>>* EnumNames<tween::Ease>::Get() {
    static const auto names = [] {
        std::vector<std::pair<std::string, tween::Ease>> out;
        // Custom bounds the loop, so it must stay the last enumerator.
        for (int i = 0; i <= static_cast<int>(tween::Ease::Custom); ++i) {
            const auto ease = static_cast<tween::Ease>(i);
            out.emplace_back(tween::EaseName(ease), ease);
        }
        return out;
    }();
    return &names;
}

}  // namespace engine
