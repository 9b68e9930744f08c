#include "app/sim/SimReport.h"

#include <cmath>
#include <cstdio>

#include "app/sim/SimOptions.h"

namespace sim {

namespace {

double R(double v, double step = 1000) {
    const double r = std::round(v * step) / step;
    return r == 0 ? 0 : r;  // no "-0" in the output
}

nlohmann::json V3(const engine::Vec3& v) { return {R(v.x), R(v.y), R(v.z)}; }

std::string Fmt(const char* f, double a) {
    char buf[64];
    std::snprintf(buf, sizeof buf, f, a);
    return buf;
}

const char* RingName(int ring) { return ring == 2 ? "inner circle" : ring == 1 ? "outer ring" : ""; }

nlohmann::json ProfileJson(const ProfileSnapshot& p) {
    return {{"level", p.level},
            {"exp", p.exp},
            {"coin", p.coin},
            {"bucks", p.bucks},
            {"vsFree", p.vsFree},
            {"bestSingleScore", p.bestSingleScore},
            {"totalSingleScore", p.totalSingleScore},
            {"totalEarnCoinsFromLeague", p.totalEarnCoinsFromLeague},
            {"missionFreekickSingleScore", p.singleScoreMission},
            {"missionFreekickVsWins", p.vsWinsMission},
            {"chainedMissionStep", p.chainedMissionStep}};
}

std::string KickerName(const KickRecord& k) { return k.byOpponent ? "opponent" : "player"; }

}  // namespace

std::string KickLine(const KickRecord& k) {
    std::string s = "kick " + std::to_string(k.number) + " (" + KickerName(k) + "): target (" +
                    Fmt("%.2f", k.target.x) + ", " + Fmt("%.2f", k.target.y) + ") " + Fmt("%.0f", k.speed) +
                    " km/h spin " + Fmt("%.1f", k.spin) + " wind " + Fmt("%.1f", k.wind);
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
    std::string s = std::string("free kick, ") + StyleName(m.style) + ", seed " + std::to_string(m.seed) + ", " +
                    m.player;
    if (m.player == "bot") s += " (skill " + Fmt("%.2f", m.skill) + ")";
    s += "\n";
    if (m.style == KvGameStyle::Vs) {
        s += "league " + std::to_string(m.league) + ", opponent " + m.opponent + ", " +
             (m.vsPlayOrder == 0 ? "the player kicks first" : "the opponent kicks first") + "\n";
    }
    if (m.style == KvGameStyle::Mission) s += "mission " + m.mission + " (goal " + std::to_string(m.missionGoal) + ")\n";
    for (const KickRecord& k : m.kicks) s += KickLine(k) + "\n";
    s += "result: score " + std::to_string(m.score) + ", goals " + std::to_string(m.goals) + " of " +
         std::to_string(m.shots) + " kicks";
    if (m.style == KvGameStyle::Vs) {
        int first = 0, second = 0;
        for (bool b : m.firstKicker) first += b;
        for (bool b : m.secondKicker) second += b;
        s += ", shoot-out " + std::to_string(first) + "-" + std::to_string(second) +
             (m.suddenDeath ? " after sudden death" : "") + " (" + (m.won ? "won" : "lost") + ")";
    }
    if (m.style == KvGameStyle::Mission) s += std::string(", mission ") + (m.missionComplete ? "complete" : "not complete");
    s += "\n";
    s += "rewards: coins " + std::to_string(m.after.coin - m.before.coin) + ", experience " +
         std::to_string(m.after.exp - m.before.exp) + (m.after.level != m.before.level ? " (level up)" : "") + "\n";
    s += "records: best single " + std::to_string(m.after.bestSingleScore) + ", total single " +
         std::to_string(m.after.totalSingleScore) + ", league coins " + std::to_string(m.after.totalEarnCoinsFromLeague) +
         "\n";
    for (const std::string& p : m.problems) s += "problem: " + p + "\n";
    return s;
}

nlohmann::json JsonReport(const MatchRecord& m) {
    nlohmann::json setup = {{"mode", "freekick"},
                            {"style", StyleName(m.style)},
                            {"seed", m.seed},
                            {"player", m.player}};
    if (m.player == "bot") setup["skill"] = R(m.skill);
    if (m.style == KvGameStyle::Vs) {
        setup["league"] = m.league;
        setup["opponent"] = m.opponent;
        setup["playOrder"] = m.vsPlayOrder;
    }
    if (m.style == KvGameStyle::Mission) setup["mission"] = {{"id", m.mission}, {"goal", m.missionGoal}};

    nlohmann::json kicks = nlohmann::json::array();
    for (const KickRecord& k : m.kicks) {
        nlohmann::json j = {{"number", k.number},
                            {"kicker", KickerName(k)},
                            {"frame", k.frame},
                            {"ball", V3(k.ballStart)},
                            {"target", V3(k.target)},
                            {"speed", R(k.speed)},
                            {"spin", R(k.spin)},
                            {"wind", R(k.wind)},
                            {"wall", k.wallSize}};
        if (k.swipe) {
            nlohmann::json pts = nlohmann::json::array();
            for (const engine::Vec2& p : k.swipe->points) pts.push_back({R(p.x, 10), R(p.y, 10)});
            j["swipe"] = {{"frame", k.swipe->frame}, {"aim", k.swipe->aim}, {"points", pts}};
        }
        j["launch"] = k.launched ? nlohmann::json{{"velocity", V3(k.velocity)},
                                                  {"flightTime", R(k.flightTime)},
                                                  {"apex", R(k.apex)},
                                                  {"curvePow", R(k.curvePow)}}
                                 : nlohmann::json(nullptr);
        j["keeper"] = {{"dive", k.keeperDive.empty() ? "stays" : k.keeperDive},
                       {"diveAfter", R(k.keeperHitTime)},
                       {"end", V3(k.keeperEnd)}};
        j["event"] = k.event.empty() ? nlohmann::json(nullptr) : nlohmann::json(k.event);
        j["outcome"] = k.outcome;
        if (k.outcome == "goal") {
            j["area"] = k.area;
            j["ring"] = k.ring;
        }
        j["crossing"] = k.crossing ? V3(*k.crossing) : nlohmann::json(nullptr);
        j["points"] = k.points;
        kicks.push_back(j);
    }
    nlohmann::json events = nlohmann::json::array();
    for (const EventRecord& e : m.events)
        events.push_back({{"frame", e.frame}, {"event", e.event}, {"from", e.from}, {"to", e.to}});

    nlohmann::json result = {{"finished", m.finished},
                             {"backToMain", m.backToMain},
                             {"frames", m.frames},
                             {"score", m.score},
                             {"goals", m.goals},
                             {"kicks", m.shots},
                             {"coins", m.after.coin - m.before.coin},
                             {"experience", m.after.exp - m.before.exp},
                             {"levelUp", m.after.level != m.before.level},
                             {"records",
                              {{"bestSingleScore", m.after.bestSingleScore},
                               {"totalSingleScore", m.after.totalSingleScore},
                               {"totalEarnCoinsFromLeague", m.after.totalEarnCoinsFromLeague}}}};
    if (m.style == KvGameStyle::Vs) {
        result["firstKicker"] = m.firstKicker;
        result["secondKicker"] = m.secondKicker;
        result["won"] = m.won;
        result["suddenDeath"] = m.suddenDeath;
    }
    if (m.style == KvGameStyle::Mission) result["missionComplete"] = m.missionComplete;

    const nlohmann::json before = ProfileJson(m.before), after = ProfileJson(m.after);
    nlohmann::json changes = nlohmann::json::object();
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before[it.key()] != it.value())
            changes[it.key()] = {{"before", before[it.key()]}, {"after", it.value()}};

    return {{"setup", setup},
            {"kicks", kicks},
            {"events", events},
            {"result", result},
            {"profile", {{"before", before}, {"after", after}, {"changes", changes}}},
            {"problems", m.problems}};
}

}  // namespace sim
