#pragma once
// The simulator's command line:
//   soccer-sim freekick --style single|mission|vs|all --seed N [--player bot|script FILE] [--skill S]
//              [--matches N] [--league N] [--data-dir DIR] [--content-dir DIR] [--json]
//   soccer-sim dribble --style single|mission|vs --seed N [--player bot|script FILE] [--skill S]
//              [--league N] [--data-dir DIR] [--content-dir DIR] [--json]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/catalog/KvGameMode.h"

namespace sim {

enum class PlayerKind { Bot, Script };

struct SimOptions {
    KvGameMode mode = KvGameMode::Freekick;
    // The styles to play: one for a single match; with --matches, "all" gives all three.
    std::vector<KvGameStyle> styles{KvGameStyle::Single};
    uint32_t seed = 1;
    PlayerKind player = PlayerKind::Bot;
    std::string scriptPath;
    // The bot's skill, 0 (wild) to 1 (sharp); a list gives the balance summary one row per value.
    std::vector<float> skills{0.7f};
    int matches = 0;  // 0: one match, reported in full; N: N bot matches and the balance summary
    int league = 0;   // versus league index
    std::string dataDir;
    std::string contentDir;
    bool json = false;
    float frameTime = 1.f / 60.f;
    bool help = false;
};

// Parses argv (argv[1] is the command, "freekick" or "dribble"); on a wrong argument returns nothing
// and sets `error`.
std::optional<SimOptions> ParseSimOptions(int argc, const char* const* argv, std::string& error);
std::string SimUsage();

const char* StyleName(KvGameStyle style);

}  // namespace sim
