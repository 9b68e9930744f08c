/*
 * Supplies the tables that pair each mode and style with its spelling in content. Each table is a
 * local static built on the first Get(), so the pointer stays good for later callers.
 */
#include "game/catalog/KvGameMode.h"

namespace engine {

const std::vector<std::pair<std::string, KvGameMode>>* EnumNames<KvGameMode>::Get() {
    static const std::vector<std::pair<std::string, KvGameMode>> names = {{"Freekick", KvGameMode::Freekick},
                                                                          {"Dribble", KvGameMode::Dribble}};
    return &names;
}

const std::vector<std::pair<std::string, KvGameStyle>>* EnumNames<KvGameStyle>::Get() {
    static const std::vector<std::pair<std::string, KvGameStyle>> names = {
        {"Vs", KvGameStyle::Vs}, {"Single", KvGameStyle::Single}, {"Mission", KvGameStyle::Mission}};
    return &names;
}

}  // namespace engine
