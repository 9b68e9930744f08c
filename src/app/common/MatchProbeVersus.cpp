/*
 * Has FireBaseDBManager create the opponent, then describes it with one added to the stored level:
 * 4 reads "level 5".
 */
#include "app/common/MatchProbe.h"
#include "game/versus/FireBaseDBManager.h"

namespace app::probe {

bool CreateOpponent(std::string& description) {
    FireBaseDBManager* f = FireBaseDBManager::GetOrCreate();
    if (!f) return false;
    f->CreateVirtualCharecter();
    description = f->vsPlayer.name + ", level " + std::to_string(f->vsPlayer.level + 1);
    return true;
}

}  // namespace app::probe
