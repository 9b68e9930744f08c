/*
 * Writes a played match out as text or as JSON, reading the MatchRecord and changing nothing in
 * it. The two reports share the kicker names, the number formatting and the reward and profile
 * helpers, but build their kicks separately: the text goes through KickLine, while the JSON holds
 * more detail for each kick. Both branch on the style, so a new style-specific value has to be
 * added to each.
 */
#include "app/sim/SimReport.h"

#include "app/sim/ReportParts.h"
#include "app/sim/SimOptions.h"

namespace sim {

namespace {

// A ring other than 1 or 2 has an empty name; KickLine asks only when the ring is above 0.
const char* RingName(int ring) {
    return ring == 2 ? "inner circle" : ring == 1 ? "outer ring" : "";
}

std::string KickerName(const KickRecord& k) {
    return k.byOpponent ? "opponent" : "player";
}

}  // namespace

// Wall, area, ring and points appear only when they apply. A player's goal in area Center with
// ring 2 and 200 points ends in "-> goal Center inner circle +200"; a kick worth no points has no
// plus part.
std::string KickLine(const KickRecord& k) {
    std::string s = "kick " + std::to_string(k.number) + " (" + KickerName(k) + "): target (" +
                    FormatNumber("%.2f", k.target.x) + ", " + FormatNumber("%.2f", k.target.y) + ") " +
                    FormatNumber("%.0f", k.speed) + " km/h spin " + FormatNumber("%.1f", k.spin) + " wind " +
                    FormatNumber("%.1f", k.wind);
    if (k.wallSize > 0) s += " wall " + std::to_string(k.wallSize);
    s += " -> keeper " + (k.keeperDive.empty() ? std::string("stays") : k.keeperDive);
    s += " -> " + k.outcome;
    if (k.outcome == "goal") {
        s += " " + k.area;
        if (k.ring > 0) s += std::string(" ") + RingName(k.ring);
    }
    if (k.points > 0) s += " +" + std::to_string(k.points);
    return s;
}

std::string TextReport(const MatchRecord& m) {
    std::string s = std::string("free kick, ") + StyleName(m.style) + ", seed " + std::to_string(m.seed) +
                    ", " + m.player;
    // Skill means something for the bot alone, so a scripted match leaves it out.
    if (m.player == "bot") s += " (skill " + FormatNumber("%.2f", m.skill) + ")";
    s += "\n";
    if (m.style == KvGameStyle::Vs) {
        s += "league " + std::to_string(m.league) + ", opponent " + m.opponent + ", " +
             (m.vsPlayOrder == 0 ? "the player kicks first" : "the opponent kicks first") + "\n";
    }
    if (m.style == KvGameStyle::Mission)
        s += "mission " + m.mission + " (goal " + std::to_string(m.missionGoal) + ")\n";
    for (const KickRecord& k : m.kicks) s += KickLine(k) + "\n";
    // A versus match gives just its number of kicks here, as its score follows as a shoot-out
    // tally.
    if (m.style != KvGameStyle::Vs)
        s += "result: score " + std::to_string(m.score) + ", goals " + std::to_string(m.goals) + " of " +
             std::to_string(m.shots) + " kicks";
    else
        s += "result: " + std::to_string(m.shots) + " kicks";
    if (m.style == KvGameStyle::Vs) {
        int first = 0, second = 0;
        // Each true adds 1, so {true, false, true} counts 2. The figure on the left belongs to
        // firstKicker, which is not necessarily the player; the word in brackets comes from the
        // won flag, not from comparing the two sums.
        for (bool b : m.firstKicker) first += b;
        for (bool b : m.secondKicker) second += b;
        s += ", shoot-out " + std::to_string(first) + "-" + std::to_string(second) +
             (m.suddenDeath ? " after sudden death" : "") + " (" + (m.won ? "won" : "lost") + ")";
    }
    if (m.style == KvGameStyle::Mission)
        s += std::string(", mission ") + (m.missionComplete ? "complete" : "not complete");
    // The result line is put together in pieces above, so its line break waits until here, ahead
    // of the reward lines.
    s += "\n";
    s += RewardsText(m.before, m.after, m.problems);
    return s;
}

nlohmann::json JsonReport(const MatchRecord& m) {
    nlohmann::json setup = {
        {"mode", "freekick"}, {"style", StyleName(m.style)}, {"seed", m.seed}, {"player", m.player}};
    // Rounding hides float noise: 0.7f widened to double is about 0.69999999 and is written as
    // 0.7.
    if (m.player == "bot") setup["skill"] = Rounded(m.skill);
    if (m.style == KvGameStyle::Vs) {
        setup["league"] = m.league;
        setup["opponent"] = m.opponent;
        setup["playOrder"] = m.vsPlayOrder;
    }
    if (m.style == KvGameStyle::Mission) setup["mission"] = {{"id", m.mission}, {"goal", m.missionGoal}};

    // Made an array explicitly, because a default json value is null and a match without kicks
    // should give an empty list.
    nlohmann::json kicks = nlohmann::json::array();
    for (const KickRecord& k : m.kicks) {
        nlohmann::json j = {
            {"number", k.number},           {"kicker", KickerName(k)},     {"frame", k.frame},
            {"ball", VecJson(k.ballStart)}, {"target", VecJson(k.target)}, {"speed", Rounded(k.speed)},
            {"spin", Rounded(k.spin)},      {"wind", Rounded(k.wind)},     {"wall", k.wallSize}};
        // A kick without a swipe has no swipe key at all, unlike launch, event, touched and
        // crossing below, which are there with null.
        if (k.swipe) {
            nlohmann::json pts = nlohmann::json::array();
            // Each point becomes a two-number array in tenths, so 123.456 is written as 123.5.
            for (const engine::Vec2& p : k.swipe->points) pts.push_back({Rounded(p.x, 10), Rounded(p.y, 10)});
            j["swipe"] = {{"frame", k.swipe->frame}, {"aim", k.swipe->aim}, {"points", pts}};
        }
        // Null tells a kick that was not launched from one with zero velocity.
        j["launch"] = k.launched ? nlohmann::json{{"velocity", VecJson(k.velocity)},
                                                  {"flightTime", Rounded(k.flightTime)},
                                                  {"apex", Rounded(k.apex)},
                                                  {"curvePow", Rounded(k.curvePow)}}
                                 : nlohmann::json(nullptr);
        j["keeper"] = {{"dive", k.keeperDive.empty() ? "stays" : k.keeperDive},
                       {"diveAfter", Rounded(k.keeperHitTime)},
                       {"end", VecJson(k.keeperEnd)}};
        j["event"] = k.event.empty() ? nlohmann::json(nullptr) : nlohmann::json(k.event);
        j["outcome"] = k.outcome;
        j["touched"] = k.touched.empty() ? nlohmann::json(nullptr) : nlohmann::json(k.touched);
        // Area and ring exist just for goals, so a reader checks the outcome before asking for
        // them.
        if (k.outcome == "goal") {
            j["area"] = k.area;
            j["ring"] = k.ring;
        }
        j["crossing"] = k.crossing ? VecJson(*k.crossing) : nlohmann::json(nullptr);
        j["points"] = k.points;
        kicks.push_back(j);
    }
    const nlohmann::json events = EventsJson(m.events);

    // The kicks value here is a count, while the top-level kicks value is the list.
    nlohmann::json result = {{"finished", m.finished}, {"backToMain", m.backToMain}, {"frames", m.frames},
                             {"score", m.score},       {"goals", m.goals},           {"kicks", m.shots}};
    AddRewardsJson(result, m.before, m.after);
    if (m.style == KvGameStyle::Vs) {
        // The JSON keeps both lists kick by kick, where the text report gives only their sums.
        result["firstKicker"] = m.firstKicker;
        result["secondKicker"] = m.secondKicker;
        result["won"] = m.won;
        result["suddenDeath"] = m.suddenDeath;
    }
    if (m.style == KvGameStyle::Mission) result["missionComplete"] = m.missionComplete;

    // Both snapshots must use the same two mission keys, because ProfileChanges compares them key
    // by key.
    const nlohmann::json before =
                             ProfileJson(m.before, "missionFreekickSingleScore", "missionFreekickVsWins"),
                         after = ProfileJson(m.after, "missionFreekickSingleScore", "missionFreekickVsWins");
    const nlohmann::json changes = ProfileChanges(before, after);

    // Each inner pair starts with a string, which is what makes the json library read the braces
    // as an object and not as an array.
    return {{"setup", setup},
            {"kicks", kicks},
            {"events", events},
            {"result", result},
            {"profile", {{"before", before}, {"after", after}, {"changes", changes}}},
            {"problems", m.problems}};
}

}  // namespace sim
