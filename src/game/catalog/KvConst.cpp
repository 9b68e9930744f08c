/*
 * Picks a leaderboard id by mode and style; any style other than Vs falls to the mode's single
 * board.
 */
#include "game/catalog/KvConst.h"

std::optional<std::string> KvConst::GetLeaderboardID(KvGameMode gameMode, KvGameStyle gameStyle) {
    const bool versus = gameStyle == KvGameStyle::Vs;
    switch (gameMode) {
        case KvGameMode::Freekick:
            return std::string(versus ? leaderboardFreekickVs : leaderboardFreekickSingle);
        case KvGameMode::Dribble:
            return std::string(versus ? leaderboardDribbleVs : leaderboardDribbleSingle);
    }
    return std::nullopt;
}
