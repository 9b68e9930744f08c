#include "app/sim/DribbleReport.h"

#include <cmath>
#include <cstdio>

#include "app/sim/SimOptions.h"

namespace sim {

namespace {

double Rd(double v, double step = 1000) {
    const double r = std::round(v * step) / step;
    return r == 0 ? 0 : r;  // no "-0" in the output
}

nlohmann::json Vec(const engine::Vec3& v) {
    return {Rd(v.x), Rd(v.y), Rd(v.z)};
}

std::string Num(const char* f, double a) {
    char buf[64];
    std::snprintf(buf, sizeof buf, f, a);
    return buf;
}

std::string Seconds(int64_t frames) {
    return Num("%.1f s", static_cast<double>(frames) / 60.0);
}

std::string EndText(const DribbleRunRecord& r) {
    if (r.end == "block") return "hit a block";
    if (r.end == "side") return "ran off the side";
    if (r.end == "fall") return "fell off the course";
    if (r.end == "won") return "won the race";
    if (r.end == "goal" || r.end == "miss")
        return std::string("final shot ") + (r.end == "goal" ? "scored" : "missed");
    return "still running";
}

nlohmann::json Profile(const ProfileSnapshot& p) {
    return {{"level", p.level},
            {"exp", p.exp},
            {"coin", p.coin},
            {"bucks", p.bucks},
            {"vsFree", p.vsFree},
            {"bestSingleScore", p.bestSingleScore},
            {"totalSingleScore", p.totalSingleScore},
            {"totalEarnCoinsFromLeague", p.totalEarnCoinsFromLeague},
            {"missionDribbleSingleStage", p.singleScoreMission},
            {"missionDribbleVsWins", p.vsWinsMission},
            {"chainedMissionStep", p.chainedMissionStep}};
}

}  // namespace

std::string DribbleTextReport(const DribbleRecord& m) {
    std::string s =
        std::string("dribble, ") + StyleName(m.style) + ", seed " + std::to_string(m.seed) + ", " + m.player;
    if (m.player == "bot") s += " (skill " + Num("%.2f", m.skill) + ")";
    s += "\n";
    if (m.style == KvGameStyle::Vs)
        s += "league " + std::to_string(m.league) + ", opponent " + m.opponent + "\n";
    if (m.style == KvGameStyle::Mission)
        s += "mission " + m.mission + " (goal " + std::to_string(m.missionGoal) + ")\n";
    for (const DribbleRunRecord& r : m.runs) {
        s += "stage " + std::to_string(r.stage) + ": " + std::to_string(r.rows) + " rows";
        if (r.passPoint > 0) s += " of " + std::to_string(r.passPoint);
        if (r.startStageScore > 0) s += " (from " + std::to_string(r.startStageScore) + ")";
        s += " in " + Seconds((r.endFrame > 0 ? r.endFrame : m.frames) - r.startFrame) + ", " + EndText(r);
        if (r.shot) {
            s += " (aim " + (r.shot->swipe ? r.shot->swipe->aim : std::string("?")) + ", keeper " +
                 (r.shot->keeperDive.empty() ? std::string("stays") : r.shot->keeperDive) + ", " +
                 r.shot->outcome;
            if (r.shot->outcome == "goal") s += " " + r.shot->area;
            s += ")";
        }
        s += "\n";
    }
    if (m.style == KvGameStyle::Vs && !m.opponentScores.empty()) {
        // The race at every tenth point of the opponent, and where it stopped.
        // Times from the start of the race.
        const int64_t start = m.runs.empty() ? 0 : m.runs.front().startFrame;
        s += "opponent:";
        for (const OpponentScoreRecord& o : m.opponentScores)
            if (o.other % 5 == 0 || &o == &m.opponentScores.back())
                s += " " + std::to_string(o.other) + " at " + Seconds(o.frame - start) + " (you " +
                     std::to_string(o.own) + ")";
        s += "\n";
        if (m.opponentCrashFrame >= 0)
            s += std::string("opponent ") + (m.opponentCrashed ? "crashed" : "stopped") + " at " +
                 std::to_string(m.otherScore) + " after " + Seconds(m.opponentCrashFrame - start) + "\n";
    }
    s += "taps: " + std::to_string(m.taps.size()) + ", rows: " + std::to_string(m.rows.size()) + "\n";
    s += "result: score " + std::to_string(m.score) + ", stage " + std::to_string(m.stageNum);
    if (m.style == KvGameStyle::Vs)
        s += ", opponent " + std::to_string(m.otherScore) + " (" + (m.won ? "won" : "lost") + ")";
    if (m.style == KvGameStyle::Mission)
        s += std::string(", mission ") + (m.missionComplete ? "complete" : "not complete");
    s += "\n";
    s += "rewards: coins " + std::to_string(m.after.coin - m.before.coin) + ", experience " +
         std::to_string(m.after.exp - m.before.exp) + (m.after.level != m.before.level ? " (level up)" : "") +
         "\n";
    s += "records: best single " + std::to_string(m.after.bestSingleScore) + ", total single " +
         std::to_string(m.after.totalSingleScore) + ", league coins " +
         std::to_string(m.after.totalEarnCoinsFromLeague) + "\n";
    for (const std::string& p : m.problems) s += "problem: " + p + "\n";
    return s;
}

nlohmann::json DribbleJsonReport(const DribbleRecord& m) {
    nlohmann::json setup = {
        {"mode", "dribble"}, {"style", StyleName(m.style)}, {"seed", m.seed}, {"player", m.player}};
    if (m.player == "bot") setup["skill"] = Rd(m.skill);
    if (m.style == KvGameStyle::Vs) {
        setup["league"] = m.league;
        setup["opponent"] = m.opponent;
    }
    if (m.style == KvGameStyle::Mission) setup["mission"] = {{"id", m.mission}, {"goal", m.missionGoal}};

    nlohmann::json runs = nlohmann::json::array();
    for (const DribbleRunRecord& r : m.runs) {
        nlohmann::json j = {
            {"stage", r.stage},
            {"startFrame", r.startFrame},
            {"endFrame", r.endFrame > 0 ? nlohmann::json(r.endFrame) : nlohmann::json(nullptr)},
            {"startStageScore", r.startStageScore},
            {"rows", r.rows},
            {"end", r.end.empty() ? nlohmann::json(nullptr) : nlohmann::json(r.end)}};
        if (r.passPoint > 0) j["passPoint"] = r.passPoint;
        if (r.shootLineFrame >= 0) j["shootLineFrame"] = r.shootLineFrame;
        if (r.shot) {
            const DribbleShotRecord& k = *r.shot;
            nlohmann::json shot = {
                {"frame", k.frame},
                {"ball", Vec(k.ball)},
                {"target", Vec(k.target)},
                {"speed", Rd(k.speed)},
                {"spin", Rd(k.spin)},
                {"keeper", k.keeperDive.empty() ? "stays" : k.keeperDive},
                {"event", k.event.empty() ? nlohmann::json(nullptr) : nlohmann::json(k.event)},
                {"outcome", k.outcome}};
            if (k.outcome == "goal") shot["area"] = k.area;
            if (k.swipe) {
                nlohmann::json pts = nlohmann::json::array();
                for (const engine::Vec2& p : k.swipe->points) pts.push_back({Rd(p.x, 10), Rd(p.y, 10)});
                shot["swipe"] = {{"frame", k.swipe->frame}, {"aim", k.swipe->aim}, {"points", pts}};
            }
            j["shot"] = shot;
        }
        runs.push_back(j);
    }
    nlohmann::json rows = nlohmann::json::array();
    for (const RowRecord& r : m.rows)
        rows.push_back({{"frame", r.frame},
                        {"stage", r.stage},
                        {"stageScore", r.stageScore},
                        {"score", r.score},
                        {"x", Rd(r.x)}});
    nlohmann::json events = nlohmann::json::array();
    for (const EventRecord& e : m.events)
        events.push_back({{"frame", e.frame}, {"event", e.event}, {"from", e.from}, {"to", e.to}});

    nlohmann::json result = {{"finished", m.finished},
                             {"backToMain", m.backToMain},
                             {"frames", m.frames},
                             {"score", m.score},
                             {"stage", m.stageNum},
                             {"coins", m.after.coin - m.before.coin},
                             {"experience", m.after.exp - m.before.exp},
                             {"levelUp", m.after.level != m.before.level},
                             {"records",
                              {{"bestSingleScore", m.after.bestSingleScore},
                               {"totalSingleScore", m.after.totalSingleScore},
                               {"totalEarnCoinsFromLeague", m.after.totalEarnCoinsFromLeague}}}};
    if (m.style == KvGameStyle::Vs) {
        result["opponentScore"] = m.otherScore;
        result["opponentCrashed"] = m.opponentCrashed;
        result["won"] = m.won;
    }
    if (m.style == KvGameStyle::Mission) result["missionComplete"] = m.missionComplete;

    const nlohmann::json before = Profile(m.before), after = Profile(m.after);
    nlohmann::json changes = nlohmann::json::object();
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before[it.key()] != it.value())
            changes[it.key()] = {{"before", before[it.key()]}, {"after", it.value()}};

    nlohmann::json doc = {{"setup", setup}, {"runs", runs}, {"rows", rows}};
    if (m.style == KvGameStyle::Vs) {
        nlohmann::json opp = nlohmann::json::array();
        for (const OpponentScoreRecord& o : m.opponentScores)
            opp.push_back({{"frame", o.frame}, {"score", o.other}, {"playerScore", o.own}});
        doc["opponent"] = {{"scores", opp},
                           {"stoppedFrame", m.opponentCrashFrame >= 0 ? nlohmann::json(m.opponentCrashFrame)
                                                                      : nlohmann::json(nullptr)}};
    }
    doc["taps"] = m.taps;
    doc["events"] = events;
    doc["result"] = result;
    doc["profile"] = {{"before", before}, {"after", after}, {"changes", changes}};
    doc["problems"] = m.problems;
    return doc;
}

}  // namespace sim
