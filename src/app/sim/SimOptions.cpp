/*
 * Turns the command line into a SimOptions or an error text. The command is settled first, then
 * the flags are read left to right, a repeated flag replacing the earlier value, and last the
 * combinations that make no sense together are refused. Each failure ends the parse with nothing
 * returned and the reason in the error string, so a caller reads the options only when there is a
 * result.
 */
#include "app/sim/SimOptions.h"

#include <cstdlib>
#include <sstream>

#include "app/common/ArgReader.h"

namespace sim {

namespace {

// Both bounds are included. A number out of range is still left in out, so callers use it only
// after a true result.
bool ParseInt(const std::string& s, long long lo, long long hi, long long& out) {
    return app::ParseNumber(s, out) && out >= lo && out <= hi;
}

// Replaces the whole list: "0.2,0.9" gives two skills and drops the default. An empty part, as in
// "0.2,,0.9", or trailing characters, as in "0.5x", fail the parse, and an empty string fails
// because it yields no value.
bool ParseSkills(const std::string& s, std::vector<float>& out) {
    out.clear();
    std::stringstream in(s);
    std::string part;
    while (std::getline(in, part, ',')) {
        char* end = nullptr;
        const float v = std::strtof(part.c_str(), &end);
        // The range test is written as a negation so that NaN, which strtof accepts and which
        // fails every comparison, is refused too.
        if (part.empty() || !end || *end || !(v >= 0 && v <= 1)) return false;
        out.push_back(v);
    }
    return !out.empty();
}

}  // namespace

const char* StyleName(KvGameStyle style) {
    switch (style) {
        case KvGameStyle::Vs: return "vs";
        case KvGameStyle::Single: return "single";
        case KvGameStyle::Mission: return "mission";
    }
    // Reached only by a value outside the three styles. With no default case in the switch,
    // compilers can warn when a style is added and not named here.
    return "?";
}

std::optional<SimOptions> ParseSimOptions(int argc, const char* const* argv, std::string& error) {
    SimOptions o;
    // Help in the command's place returns at once, so it works without a command.
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        o.help = true;
        return o;
    }
    const std::string command = argc < 2 ? "" : argv[1];
    if (command != "freekick" && command != "dribble") {
        error = argc < 2 ? "missing the command (freekick or dribble)" : "unknown command '" + command + "'";
        return std::nullopt;
    }
    o.mode = command == "dribble" ? KvGameMode::Dribble : KvGameMode::Freekick;
    // Reading starts at index 2, past the program name and the command.
    app::ArgReader args(argc, argv, 2);
    while (args.Next()) {
        const std::string& a = args.Arg();
        auto value = [&](std::string& out) { return args.Value(out, error); };
        std::string v;
        long long n = 0;
        if (a == "--help" || a == "-h") {
            // After a command, help does not stop the parse: a wrong argument further on still
            // makes the whole line fail.
            o.help = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--style") {
            if (!value(v)) return std::nullopt;
            if (v == "single") o.styles = {KvGameStyle::Single};
            else if (v == "mission") o.styles = {KvGameStyle::Mission};
            else if (v == "vs") o.styles = {KvGameStyle::Vs};
            else if (v == "all") o.styles = {KvGameStyle::Single, KvGameStyle::Mission, KvGameStyle::Vs};
            else {
                error = "--style takes single, mission, vs or all, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // The upper bound is the largest 32-bit unsigned value, so the cast below loses
            // nothing.
            if (!ParseInt(v, 0, 4294967295LL, n)) {
                error = "--seed takes a whole number from 0 to 4294967295, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = static_cast<uint32_t>(n);
        } else if (a == "--player") {
            if (!value(v)) return std::nullopt;
            if (v == "bot") {
                o.player = PlayerKind::Bot;
            } else if (v == "script") {
                o.player = PlayerKind::Script;
                // This choice takes a second value, the file, as in "--player script kicks.txt".
                if (!value(o.scriptPath)) {
                    error = "--player script needs the script file";
                    return std::nullopt;
                }
            } else {
                error = "--player takes bot or script FILE, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--skill") {
            if (!value(v)) return std::nullopt;
            if (!ParseSkills(v, o.skills)) {
                error = "--skill takes numbers from 0 to 1 separated by commas, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--matches") {
            if (!value(v)) return std::nullopt;
            // Starting at 1 keeps 0 free to mean that the flag was not given, which the checks at
            // the end rely on.
            if (!ParseInt(v, 1, 100000, n)) {
                error = "--matches takes a whole number from 1 to 100000, not '" + v + "'";
                return std::nullopt;
            }
            o.matches = static_cast<int>(n);
        } else if (a == "--league") {
            if (!value(v)) return std::nullopt;
            // The upper bound of 100 is just a limit on the input; nothing here compares the index
            // with the leagues that exist.
            if (!ParseInt(v, 0, 100, n)) {
                error = "--league takes a league index from 0, not '" + v + "'";
                return std::nullopt;
            }
            o.league = static_cast<int>(n);
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--content-dir") {
            if (!value(o.contentDir)) return std::nullopt;
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    // These checks wait until every flag is read, so the order of the flags does not matter. Even
    // "dribble --matches 1" is refused.
    if (o.mode == KvGameMode::Dribble && o.matches > 0) {
        error = "--matches sums up free-kick matches; a dribble run plays one match";
        return std::nullopt;
    }
    if (o.matches > 0 && o.player == PlayerKind::Script) {
        error = "--matches plays bot matches; it cannot take --player script";
        return std::nullopt;
    }
    // Without --matches one match is played, so it needs one style and one skill: "--skill
    // 0.3,0.7" alone stops here. A dribble run, which cannot have --matches, therefore never gets
    // more than one of either.
    if (o.matches == 0 && (o.skills.size() > 1 || o.styles.size() > 1)) {
        error = "several --skill values or --style all need --matches";
        return std::nullopt;
    }
    return o;
}

// The 0.7 and the other defaults in this text are typed by hand, so a change to SimOptions must be
// repeated here.
std::string SimUsage() {
    return "usage: soccer-sim freekick --style single|mission|vs|all --seed N [--player bot|script FILE]\n"
           "                  [--skill S[,S...]] [--matches N] [--league N] [--data-dir DIR]\n"
           "                  [--content-dir DIR] [--json]\n"
           "       soccer-sim dribble --style single|mission|vs --seed N [--player bot|script FILE]\n"
           "                  [--skill S] [--league N] [--data-dir DIR] [--content-dir DIR] [--json]\n"
           "Plays free-kick or dribble matches headless through the game's own scenes and graphs.\n"
           "  --player bot       free kick: swipes at a chosen point of the goal (default);\n"
           "                     dribble: taps past the rows it sees ahead, then swipes the final shot;\n"
           "                     --skill 0..1 (0.7) sets its aim and how quickly it reacts\n"
           "  --player script F  plays the taps and swipes of a script file\n"
           "  --matches N        N bot matches per style and skill, then a balance summary\n"
           "  --json             one JSON document instead of the text report\n";
}

}  // namespace sim
