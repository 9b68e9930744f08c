/*
 * Adds up simulated matches into one row per pair of style and skill, and reports the rows as a
 * text table or as JSON. BalanceSummary::Add picks or creates the row, and BalanceRow::Add counts
 * the match into it. Rows keep plain totals; rates and averages are worked out only when a report
 * is made, so matches can be added between reports.
 */
#include "app/sim/BalanceSummary.h"

#include <cstdio>

#include "app/sim/SimOptions.h"
#include "game/persistence/ExperienceCurve.h"

namespace sim {

// Experience starts again at each level, so the plain difference can be negative and the cost of
// each level passed is added back. From level 3 with 80 to level 5 with 10, if levels 3 and 4 cost
// 100 and 150, the gain is 10 - 80 + 100 + 150 = 180.
long long ExpGained(const ProfileSnapshot& before, const ProfileSnapshot& after) {
    long long gained = static_cast<long long>(after.exp) - before.exp;
    for (int level = before.level; level < after.level; ++level)
        gained += ExperienceCurve::PlayerRequireExpForLevel(level);
    return gained;
}

void BalanceRow::Add(const MatchRecord& m) {
    ++matches;
    if (!m.finished) ++unfinished;
    for (const KickRecord& k : m.kicks) {
        // The opponent's kicks are counted apart and skip the rest, so the rates below cover the
        // player's kicks alone.
        if (k.byOpponent) {
            ++opponentKicks;
            opponentGoals += k.outcome == "goal";
            continue;
        }
        ++kicks;
        if (k.outcome == "goal") {
            ++goals;
            // A goal with any other ring value counts as a goal but as neither kind of hit, so the
            // two hit counts can add up to less than the goals.
            innerHits += k.ring == 2;
            outerHits += k.ring == 1;
        } else if (k.outcome == "save") {
            ++saves;
        } else if (k.outcome == "wall") {
            ++wall;
        } else if (k.outcome == "post") {
            ++posts;
        } else if (k.outcome == "lost") {
            ++lost;
        } else {
            // Any outcome text not named above lands here, so the six outcome counts always add up
            // to `kicks`.
            ++misses;
        }
    }
    score += m.score;
    coins += m.after.coin - m.before.coin;
    exp += ExpGained(m.before, m.after);
    wins += m.won;
}

void BalanceSummary::Add(const MatchRecord& m) {
    for (BalanceRow& r : _rows) {
        // Skill is compared exactly, so two values that print alike can still get separate rows.
        // Rows stay in the order in which their pair was first seen.
        if (r.style == m.style && r.skill == m.skill) {
            r.Add(m);
            return;
        }
    }
    BalanceRow r;
    r.style = m.style;
    r.skill = m.skill;
    r.Add(m);
    _rows.push_back(r);
}

namespace {
// Gives 0 when there is nothing to divide by, so a row without kicks shows 0% instead of failing.
double Ratio(long long a, long long b) { return b > 0 ? double(a) / double(b) : 0; }
}  // namespace

std::string BalanceSummary::Text() const {
    std::string s =
        "style    skill matches kicks  goal%  save%  wall%  post%  miss%  inner  score  coins   exp  wins\n";
    for (const BalanceRow& r : _rows) {
        char buf[256];
        // The miss column joins misses and lost kicks, so the five percentages make up 100 apart
        // from rounding. 10 goals from 40 kicks show as 25.0%.
        std::snprintf(buf, sizeof buf,
                      "%-8s %5.2f %7d %5d %5.1f%% %5.1f%% %5.1f%% %5.1f%% %5.1f%% %6d %6.1f %6.1f %5.1f %5d\n",
                      StyleName(r.style), r.skill, r.matches, r.kicks, 100 * Ratio(r.goals, r.kicks),
                      100 * Ratio(r.saves, r.kicks), 100 * Ratio(r.wall, r.kicks), 100 * Ratio(r.posts, r.kicks),
                      100 * Ratio(r.misses + r.lost, r.kicks), r.innerHits, Ratio(r.score, r.matches),
                      Ratio(r.coins, r.matches), Ratio(r.exp, r.matches), r.wins);
        s += buf;
        if (r.opponentKicks > 0) {
            std::snprintf(buf, sizeof buf, "         (in goal: %d of the opponent's %d kicks went in)\n", r.opponentGoals,
                          r.opponentKicks);
            s += buf;
        }
        if (r.unfinished > 0) s += "         (" + std::to_string(r.unfinished) + " matches did not finish)\n";
    }
    return s;
}

nlohmann::json BalanceSummary::Json() const {
    nlohmann::json rows = nlohmann::json::array();
    for (const BalanceRow& r : _rows) {
        // Misses and lost kicks stay separate here, and goalRate is a fraction: 10 goals from 40
        // kicks give 0.25, not 25.
        rows.push_back({{"style", StyleName(r.style)},
                        {"skill", r.skill},
                        {"matches", r.matches},
                        {"unfinished", r.unfinished},
                        {"kicks", r.kicks},
                        {"goals", r.goals},
                        {"saves", r.saves},
                        {"wall", r.wall},
                        {"posts", r.posts},
                        {"misses", r.misses},
                        {"lost", r.lost},
                        {"innerCircle", r.innerHits},
                        {"outerRing", r.outerHits},
                        {"goalRate", Ratio(r.goals, r.kicks)},
                        {"meanScore", Ratio(r.score, r.matches)},
                        {"meanCoins", Ratio(r.coins, r.matches)},
                        {"meanExp", Ratio(r.exp, r.matches)},
                        {"wins", r.wins},
                        {"opponentKicks", r.opponentKicks},
                        {"opponentGoals", r.opponentGoals}});
    }
    return {{"balance", rows}};
}

}  // namespace sim
