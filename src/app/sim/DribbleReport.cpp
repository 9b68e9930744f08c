/*
 * Turns a DribbleRecord into a text report for reading and a JSON document for tools. Both start
 * with the setup, go through the runs with their final shots, and finish with the result and what
 * the match changed in the profile; details that belong to one style or to the bot are added only
 * there. Markers in the record for something that did not happen, such as an endFrame of 0, an
 * opponentCrashFrame of -1 or an empty end, are replaced by a fallback, written as null or left
 * out. Neither function changes the record or keeps state between calls.
 */
#include "app/sim/DribbleReport.h"

#include "app/sim/ReportParts.h"
#include "app/sim/SimOptions.h"

namespace sim {

namespace {

// Counts 60 frames to the second, so 90 frames read "1.5 s".
std::string Seconds(int64_t frames) {
    return FormatNumber("%.1f s", static_cast<double>(frames) / 60.0);
}

// Takes the end words that the simulator stores in a run. An empty end, left when the match
// stopped first, falls through to "still running", and so would a word added there but not here.
std::string EndText(const DribbleRunRecord& r) {
    if (r.end == "block") return "hit a block";
    if (r.end == "side") return "ran off the side";
    if (r.end == "fall") return "fell off the course";
    if (r.end == "won") return "won the race";
    if (r.end == "goal" || r.end == "miss")
        return std::string("final shot ") + (r.end == "goal" ? "scored" : "missed");
    return "still running";
}

}  // namespace

std::string DribbleTextReport(const DribbleRecord& m) {
    std::string s =
        std::string("dribble, ") + StyleName(m.style) + ", seed " + std::to_string(m.seed) + ", " + m.player;
    // The skill is a setting of the bot alone, so it is left out for other players, here and in
    // the JSON.
    if (m.player == "bot") s += " (skill " + FormatNumber("%.2f", m.skill) + ")";
    s += "\n";
    if (m.style == KvGameStyle::Vs)
        s += "league " + std::to_string(m.league) + ", opponent " + m.opponent + "\n";
    if (m.style == KvGameStyle::Mission)
        s += "mission " + m.mission + " (goal " + std::to_string(m.missionGoal) + ")\n";
    // One line per run. The pass point and the starting score appear only above 0, so a versus
    // run, which has no pass point, reads just "12 rows".
    for (const DribbleRunRecord& r : m.runs) {
        s += "stage " + std::to_string(r.stage) + ": " + std::to_string(r.rows) + " rows";
        if (r.passPoint > 0) s += " of " + std::to_string(r.passPoint);
        if (r.startStageScore > 0) s += " (from " + std::to_string(r.startStageScore) + ")";
        // An endFrame of 0 marks a run that never closed; it is measured to the last frame of the
        // match instead. Started at frame 300 in a match of 900 frames, it reads "10.0 s, still
        // running".
        s += " in " + Seconds((r.endFrame > 0 ? r.endFrame : m.frames) - r.startFrame) + ", " + EndText(r);
        if (r.shot) {
            // The swipe is optional because a shot can be recorded without one, and the aim then
            // reads "?". An empty keeperDive means no dive was seen.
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
        // Prints the entries whose score is a multiple of 5, plus the last one whatever its score.
        // With scores 1 to 12 that gives 5, 10 and 12. The loop variable must stay a reference,
        // since the last entry is recognised by its address.
        for (const OpponentScoreRecord& o : m.opponentScores)
            if (o.other % 5 == 0 || &o == &m.opponentScores.back())
                s += " " + std::to_string(o.other) + " at " + Seconds(o.frame - start) + " (you " +
                     std::to_string(o.own) + ")";
        s += "\n";
        // The frame stays at -1 when the opponent was never seen to stop, and the line is then
        // left out.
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
    s += RewardsText(m.before, m.after, m.problems);
    return s;
}

// Keeps raw frame numbers where the text report gives seconds, so entries from different lists can
// be matched by frame.
nlohmann::json DribbleJsonReport(const DribbleRecord& m) {
    nlohmann::json setup = {
        {"mode", "dribble"}, {"style", StyleName(m.style)}, {"seed", m.seed}, {"player", m.player}};
    if (m.player == "bot") setup["skill"] = Rounded(m.skill);
    if (m.style == KvGameStyle::Vs) {
        setup["league"] = m.league;
        setup["opponent"] = m.opponent;
    }
    if (m.style == KvGameStyle::Mission) setup["mission"] = {{"id", m.mission}, {"goal", m.missionGoal}};

    nlohmann::json runs = nlohmann::json::array();
    for (const DribbleRunRecord& r : m.runs) {
        // The conditional values wrap both sides in json because the two branches of ?: need one
        // common type.
        nlohmann::json j = {
            {"stage", r.stage},
            {"startFrame", r.startFrame},
            {"endFrame", r.endFrame > 0 ? nlohmann::json(r.endFrame) : nlohmann::json(nullptr)},
            {"startStageScore", r.startStageScore},
            {"rows", r.rows},
            {"end", r.end.empty() ? nlohmann::json(nullptr) : nlohmann::json(r.end)}};
        if (r.passPoint > 0) j["passPoint"] = r.passPoint;
        // Frame 0 would count as a real frame here; the field's unset value is -1.
        if (r.shootLineFrame >= 0) j["shootLineFrame"] = r.shootLineFrame;
        if (r.shot) {
            const DribbleShotRecord& k = *r.shot;
            nlohmann::json shot = {
                {"frame", k.frame},
                {"ball", VecJson(k.ball)},
                {"target", VecJson(k.target)},
                {"speed", Rounded(k.speed)},
                {"spin", Rounded(k.spin)},
                {"keeper", k.keeperDive.empty() ? "stays" : k.keeperDive},
                {"event", k.event.empty() ? nlohmann::json(nullptr) : nlohmann::json(k.event)},
                {"outcome", k.outcome}};
            // The area is filled in for goals only, so the key is absent for every other outcome.
            if (k.outcome == "goal") shot["area"] = k.area;
            if (k.swipe) {
                nlohmann::json pts = nlohmann::json::array();
                for (const engine::Vec2& p : k.swipe->points)
                    pts.push_back({Rounded(p.x, 10), Rounded(p.y, 10)});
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
                        {"x", Rounded(r.x)}});
    const nlohmann::json events = EventsJson(m.events);

    nlohmann::json result = {{"finished", m.finished},
                             {"backToMain", m.backToMain},
                             {"frames", m.frames},
                             {"score", m.score},
                             {"stage", m.stageNum}};
    // Adds the rewards to the result object already built, so it has to come after that object is
    // created.
    AddRewardsJson(result, m.before, m.after);
    if (m.style == KvGameStyle::Vs) {
        result["opponentScore"] = m.otherScore;
        result["opponentCrashed"] = m.opponentCrashed;
        result["won"] = m.won;
    }
    if (m.style == KvGameStyle::Mission) result["missionComplete"] = m.missionComplete;

    // Both snapshots are written with the same two mission field names, so that the comparison
    // below sets like against like.
    const nlohmann::json before = ProfileJson(m.before, "missionDribbleSingleStage", "missionDribbleVsWins"),
                         after = ProfileJson(m.after, "missionDribbleSingleStage", "missionDribbleVsWins");
    const nlohmann::json changes = ProfileChanges(before, after);

    nlohmann::json doc = {{"setup", setup}, {"runs", runs}, {"rows", rows}};
    if (m.style == KvGameStyle::Vs) {
        nlohmann::json opp = nlohmann::json::array();
        for (const OpponentScoreRecord& o : m.opponentScores)
            opp.push_back({{"frame", o.frame}, {"score", o.other}, {"playerScore", o.own}});
        // Present in every versus match, even with an empty score list, so a reader can rely on
        // the key for that style.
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
