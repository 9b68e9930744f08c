/*
 * Runs one free-kick match from set-up to finished record, and holds the match entry that either
 * mode uses. PlayMatch starts the engine, lets EnterMatch fill GameData and send the start event,
 * then hands control to MatchLoop, which calls back into its lambdas. State changes open and close
 * kicks, the pump collects the player's pointer events, and the step after each frame samples ball
 * and keeper. A kick stays in `flying` from its SHOOT until it is appended to the record. Bot and
 * script sit behind one interface, so the loop is the same for both.
 */
#include "app/sim/MatchSim.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <set>

#include "app/common/DueEvents.h"
#include "app/common/Game.h"
#include "app/common/ProgressTrace.h"
#include "app/common/MatchProbe.h"
#include "app/common/ScriptPlayer.h"
#include "app/common/SwipePath.h"
#include "app/sim/ProfileSnapshot.h"
#include "app/sim/SimDriving.h"
#include "app/sim/SwipeBot.h"
#include "game/catalog/ItemStatic.h"
#include "game/catalog/LeagueStatic.h"
#include "game/catalog/MissionDailyManager.h"
#include "game/match/BridgeButtons.h"
#include "game/match/BridgeTargets.h"
#include "game/match/DataClass.h"
#include "game/match/GameControl.h"
#include "game/match/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessDriver.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/StateGraphRunner.h"
#include "platform/scene/Camera.h"
#include "platform/ui/RectTransform.h"

namespace sim {

namespace probe = app::probe;

namespace {

using app::IsKickState;
using app::IsReadyState;
using app::SwipePath;

// The states in which a kick is under way: entering one on SHOOT opens a kick record, and leaving
// the set closes it.
bool IsFlightState(const std::string& s) { return s == "shooting" || s == "VsShooting" || s == "lastShooting"; }

// `step` is the number of steps per unit, not the size of one: Round(0.4567f, 100) gives 0.46, and
// the default keeps three decimals.
float Round(float v, float step = 1000.f) { return std::round(v * step) / step; }

// The goal area of a goal-line point, as the match scores it.
std::string AreaName(const engine::Vec3& p) {
    // A point exactly on the border still counts as inside. The side and top bands are 0.4 wide,
    // so (-3.4, 2.1) is "LeftTop", (3.0, 2.2) is "Top" and (3.0, 1.0) is "Center".
    if (p.y > 2.4f || p.y < 0 || std::fabs(p.x) > 3.6f) return "NoHit";
    const bool top = p.y > 2.0f;
    if (p.x < -3.1999998f) return top ? "LeftTop" : "Left";
    if (p.x > 3.1999998f) return top ? "RightTop" : "Right";
    return top ? "Top" : "Center";
}

// The player's and equipped ball's stats, as the swipe input reads them.
struct KickStats {
    // These defaults equal what ReadKickStats computes from stats of zero, so a missing profile
    // plays like a player without any upgrades.
    float windDamp = 1;
    float maxSpin = 10;
};
KickStats ReadKickStats() {
    KickStats k;
    UserData* u = DataClass::Profile();
    if (!u) return k;
    const int accuracy = u->playerStat ? static_cast<int>(u->playerStat->accuracy) : 0;
    const int spin = u->playerStat ? static_cast<int>(u->playerStat->spin) : 0;
    int ballAccuracy = 0, ballSpin = 0;
    if (const ItemStatic* ball = u->GetEquippedItemStaticOf(ItemType::Ball)) {
        ballAccuracy = ball->accuracy;
        ballSpin = ball->spin;
    }
    // The ball's stats weigh double. Accuracy 5 with a ball of 3 gives 11 * 0.2667 + 1, about
    // 3.93; spin 4 with a ball of 3 gives 4 + 6 + 10 = 20.
    k.windDamp = (accuracy + 2 * ballAccuracy) * 0.2667f + 1;
    k.maxSpin = static_cast<float>(spin + 2 * ballSpin + 10);
    return k;
}

// Source of the match's input. OnState tells it which graph state was entered, and Pump then hands
// out the events due, so a player schedules in the first and acts in the second.
class Player {
  public:
    virtual ~Player() = default;
    virtual void OnState(const std::string& state, int64_t frame) = 0;
    // Pointer events due at `frame`, and the swipe just begun, if any.
    virtual void Pump(int64_t frame, std::vector<Pointer>& out, std::optional<SwipeRecord>& swipe) = 0;
    // Only a player with a finite supply of input overrides this; the bot can plan another swipe
    // whenever a kick state comes.
    virtual bool Exhausted() const { return false; }
    // Copied into the match record once the loop has ended.
    std::vector<std::string> problems;
};

// Spreads a path over frames, one point each. `path` must not be empty. Ten points from frame 100
// give a Down at 100, Moves at 101 to 109 and an Up at 110, which repeats the last point.
void AddSwipe(const std::vector<engine::Vec2>& path, int64_t frame, std::deque<Pointer>& queue) {
    queue.push_back({frame, engine::InputEvent::Kind::Down, path.front(), {}});
    for (size_t k = 1; k < path.size(); ++k)
        queue.push_back({frame + static_cast<int64_t>(k), engine::InputEvent::Kind::Move, path[k], {}});
    queue.push_back({frame + static_cast<int64_t>(path.size()), engine::InputEvent::Kind::Up, path.back(), {}});
}

class BotPlayer : public Player {
  public:
    BotPlayer(uint32_t seed, float skill, engine::Engine& eng) : _bot(seed, skill), _eng(eng) {}

    void OnState(const std::string& state, int64_t frame) override {
        // 45 frames are 0.75 s at the default frame time. Only the frame is noted here, and a
        // newer ready state replaces a tap still pending.
        if (IsReadyState(state)) _tapAt = frame + 45;
        if (IsKickState(state)) _swipeAt = frame + _bot.ReactionFrames();
    }

    void Pump(int64_t frame, std::vector<Pointer>& out, std::optional<SwipeRecord>& swipe) override {
        // Both schedules compare for equality, so Pump has to be called for every frame; a skipped
        // frame would lose the tap or swipe. The initial -1 matches no real frame.
        if (frame == _tapAt) {
            const engine::Vec2 at =
                ScreenCentreOf(_eng, "Canvas/UIAnchor/freekick-ready").value_or(ScreenCentre(_eng));
            _queue.push_back({frame, engine::InputEvent::Kind::Down, at, {}});
            _queue.push_back({frame + 2, engine::InputEvent::Kind::Up, at, {}});
        }
        if (frame == _swipeAt) {
            // The view is gathered on the frame of the swipe, not on entering the kick state, so
            // the plan uses the ball, keeper and wind as they are after the reaction time. A probe
            // that finds nothing leaves the view's default in place.
            ShotView v;
            v.versus = GameData::currentGameStyle == KvGameStyle::Vs;
            // In a versus match a target is ignored even if the probe reports one, so the plan is
            // made without it.
            if (auto t = probe::Target(); t && !v.versus) {
                v.target = engine::Vec3(t->centre.x, t->centre.y, kGoalLineZ);
                v.targetRadius = t->radius;
            }
            if (auto b = probe::BallPosition()) v.ball = *b;
            if (auto k = probe::KeeperPosition()) v.keeper = *k;
            const probe::WallView w = probe::Wall();
            v.wallSize = w.size;
            v.wall = w.centre;
            v.wind = GameData::CurrentWind();
            const KickStats stats = ReadKickStats();
            v.windDamp = stats.windDamp;
            v.maxSpin = stats.maxSpin;
            const ShotPlan plan = _bot.Plan(v);
            const engine::Vec2 from = ScreenOf(v.ball) + engine::Vec2(0, -30);
            const engine::Vec2 to = ScreenOf(plan.aim);
            const std::vector<engine::Vec2> path = SwipePath(from, to, plan.spin, 10);
            AddSwipe(path, frame, _queue);
            SwipeRecord r;
            r.frame = frame;
            r.points = path;
            char buf[96];
            std::snprintf(buf, sizeof buf, "%s (%.2f, %.2f) spin %.1f", plan.intent.c_str(), plan.aim.x, plan.aim.y,
                          plan.spin);
            r.aim = buf;
            // Reported on the frame the finger goes down, ahead of the SHOOT it leads to;
            // PlayMatch holds on to it until then.
            swipe = r;
        }
        // Runs on every frame, not just those that queue something, because a swipe's moves and
        // release fall due on later frames.
        app::TakeDue(_queue, frame, out);
    }

  private:
    SwipeBot _bot;
    engine::Engine& _eng;
    int64_t _tapAt = -1, _swipeAt = -1;
    std::deque<Pointer> _queue;
};

// The script's lines, played by the game's own script player.
class ScriptPlayer : public Player {
  public:
    explicit ScriptPlayer(std::vector<app::ScriptLine> lines) : _player(std::move(lines)) {}

    void OnState(const std::string& state, int64_t frame) override { _player.OnState(state, frame); }

    void Pump(int64_t frame, std::vector<Pointer>& out, std::optional<SwipeRecord>& swipe) override {
        _events.clear();
        _swipes.clear();
        _player.Pump(frame, _events, &_swipes);
        for (const engine::InputEvent& e : _events) out.push_back({e.frame, e.kind, e.pos, e.key});
        // There is room for one swipe per call, so if several begin on the same frame the last one
        // is kept.
        for (const app::ScriptSwipe& s : _swipes) {
            SwipeRecord r;
            r.frame = s.frame;
            r.points = s.points;
            r.aim = s.aim;
            swipe = r;
        }
        // Replaced rather than appended to, since this runs each frame and appending would repeat
        // the same problems over and over.
        problems = _player.Problems();
    }

    bool Exhausted() const override { return _player.Exhausted(); }

  private:
    app::ScriptPlayer _player;
    std::vector<engine::InputEvent> _events;
    std::vector<app::ScriptSwipe> _swipes;
};

}  // namespace

// In each style GameData is filled before the main event is sent, because the event sets the
// application graph moving towards a match that reads it. Every false return comes before that
// event.
bool EnterMatch(KvGameMode mode, const MatchSetup& s, MatchEntry& entry, std::vector<std::string>& problems) {
    UserData* u = DataClass::Profile();
    if (!u) {
        problems.push_back("the profile did not load");
        return false;
    }
    const bool dribble = mode == KvGameMode::Dribble;
    switch (s.style) {
        case KvGameStyle::Single:
            GameData::PrepareSingleStart(mode);
            GameControl::SendMainEvent("START");
            return true;
        case KvGameStyle::Mission: {
            MissionDailyManager* table = MissionDailyManager::Instance();
            if (!table || !u->missionDailyData) {
                problems.push_back("no daily missions");
                return false;
            }
            const int step = u->missionDailyData->chainedMissionStep;
            // The step doubles as the index of the current mission: with three missions 0 to 2 are
            // playable, and 3 means the chain is done.
            if (step < 0 || step >= static_cast<int>(table->chainedMission.size())) {
                problems.push_back("every chained mission of the day is won");
                return false;
            }
            const MissionDailyEntity& m = table->chainedMission[step];
            // The chain can hold missions of both modes, so the current one may belong to the
            // other. This is checked before GameData or the mission's progress is touched.
            if (m.gameMode != mode) {
                problems.push_back("the current chained mission '" + m.id + "' is a " +
                                   (dribble ? "free-kick" : "dribble") + " one");
                return false;
            }
            GameData::currentGameMode = mode;
            GameData::currentGameStyle = KvGameStyle::Mission;
            GameData::currentMissionState = MatchMission{m.id, m.goal};
            // Progress starts again at zero, so steps from an earlier attempt don't count towards
            // this goal.
            u->missionDailyData->SetMissionStep(m.id, 0);
            GameData::SetCurrentScore(0);
            GameData::SetCurrentCombo(0);
            GameData::rewardsAdContinueNum = 0;
            if (dribble) {
                GameData::SetCurrentStageNum(0);
                GameData::SetCurrentStageScore(0);
                GameData::scoreBeforeContinue = 0;
            }
            // PlayMatch later looks the mission's state up by this id to decide whether it was
            // won.
            entry.mission = m.id;
            entry.missionGoal = m.goal;
            GameControl::SendMainEvent(dribble ? "DRIBBLE_MISSION" : "FREEKICK_MISSION");
            return true;
        }
        case KvGameStyle::Vs: {
            GameData::currentGameMode = mode;
            GameData::currentGameStyle = KvGameStyle::Vs;
            GameData::currentLeagueNum = s.league;
            const LeagueStatic* league = LeagueStatic::GetLeagueStatic(mode, s.league);
            if (!league) {
                const std::string kind = dribble ? "dribble" : "free-kick";
                problems.push_back("there is no " + kind + " league " + std::to_string(s.league));
                return false;
            }
            // The entry: a free ticket when there is one, else the fee.
            if (u->VsFree() > 0) {
                u->SetVsFree(u->VsFree() - 1);
            } else if (u->Coin() >= league->gameFee) {
                // Coins equal to the fee are enough: 100 coins and a fee of 100 leave 0.
                u->SetCoin(u->Coin() - league->gameFee);
            } else {
                problems.push_back("not enough coins for the league's fee");
                return false;
            }
            auto& record = dribble ? u->dribbleRecord : u->freekickRecord;
            if (record) record->recentPlayedLeagueNum = s.league;
            if (!probe::CreateOpponent(entry.opponent)) {
                problems.push_back("no opponent simulator in the start scene");
                return false;
            }
            GameControl::SendMainEvent("START");
            return true;
        }
    }
    // Reached only by a style outside the three cases, for which no problem text is added.
    return false;
}

MatchRecord PlayMatch(const MatchSetup& s) {
    MatchRecord rec;
    RecordSetup(s, rec);

    std::unique_ptr<engine::Engine> eng = StartToLoading(s.dataDir, s.seed, s.frameTime);
    engine::Engine& e = *eng;

    std::unique_ptr<Player> player;
    if (s.player == PlayerKind::Bot) player = std::make_unique<BotPlayer>(s.seed, s.skill, e);
    else player = std::make_unique<ScriptPlayer>(s.script);

    // Taken before the entry, which may spend a ticket or coins, so that the fee shows up in the
    // difference between the two snapshots.
    rec.before = TakeProfileSnapshot();
    const double cpuStart = CpuSeconds();
    if (!EnterMatchRecorded(KvGameMode::Freekick, s, rec)) return rec;

    std::optional<KickRecord> flying;
    std::optional<SwipeRecord> lastSwipe;
    int scoreAtShoot = 0;
    std::optional<engine::Vec3> prevBall;

    // Completes the kick in flight and appends it. The event is judged before the touch, so a ball
    // that brushes the keeper or post and still goes in is a goal. Without an open kick it does
    // nothing.
    auto closeKick = [&](const std::string& event) {
        if (!flying) return;
        KickRecord& k = *flying;
        k.event = event;
        k.number = GameData::shootCount;
        if (auto kp = probe::KeeperPosition()) k.keeperEnd = *kp;
        const std::string touched = probe::Touched();
        k.touched = touched;
        if (event == "GOALIN") {
            k.outcome = "goal";
            // `crossing` is sure to be set here: onChange fills it from GameData whenever it notes
            // a GOALIN.
            k.area = AreaName(*k.crossing);
            if (auto t = probe::Target(); t && GameData::currentGameStyle != KvGameStyle::Vs) {
                const float dx = k.crossing->x - t->centre.x, dy = k.crossing->y - t->centre.y;
                const float d = std::sqrt(dx * dx + dy * dy);
                // With a radius of 0.5, a distance of 0.2 gives 2, 0.3 gives 1, and exactly 0.5
                // gives 0.
                k.ring = d < t->radius / 2 ? 2 : d < t->radius ? 1 : 0;
            }
        } else if (event.empty()) {
            // The flight ended on some other event, or the match stopped while the ball was still
            // out.
            k.outcome = "lost";
        } else if (touched == "Keeper") {
            k.outcome = "save";
        } else if (touched == "Defense") {
            k.outcome = "wall";
        } else if (touched == "Post") {
            k.outcome = "post";
        } else {
            k.outcome = "miss";
        }
        rec.kicks.push_back(k);
        flying.reset();
    };
    // A kick's points are read late, at the next SHOOT or after the loop, so score added after the
    // ball's report is included. A score of 300 at its SHOOT and 450 at the next makes 150.
    // Opponent kicks keep 0.
    auto settlePoints = [&] {
        if (!rec.kicks.empty() && !rec.kicks.back().byOpponent)
            rec.kicks.back().points = GameData::CurrentScore() - scoreAtShoot;
    };

    // The ball's own report reaches the graph inside the physics step, before the probe riding on
    // the ball has heard of the same contact: the kick is written up once the step is over.
    std::optional<std::string> closing;
    MatchLoop loop;
    loop.frameTime = s.frameTime;
    loop.maxGameTime = s.maxGameTime;
    loop.onChange = [&](const fsm::StateChange& c, int64_t frame) {
        const std::string event(c.event), from(c.from), to(c.to);
        // A change from one flight state to another leaves the kick open.
        if (IsFlightState(from) && !IsFlightState(to) && flying) {
            closing = event == "GOALIN" || event == "NOGOAL" || event == "FENCE" ? event : "";
            // Replaces any crossing interpolated by afterStep, so area and ring come from the
            // point the match itself noted.
            if (event == "GOALIN") flying->crossing = GameData::lastGoalPoint;
        }
        if (event == "SHOOT" && IsFlightState(to)) {
            // A new SHOOT can arrive before afterStep has written up the last kick; that one must
            // be closed before `flying` is overwritten.
            if (closing) {
                closeKick(*closing);
                closing.reset();
            }
            // Has to run before scoreAtShoot is renewed below, as it still needs the previous
            // kick's starting score.
            settlePoints();
            KickRecord k;
            k.frame = frame;
            k.byOpponent = GameData::currentGameStyle == KvGameStyle::Vs && GameData::isKeeperPlay;
            if (auto b = probe::BallPosition()) k.ballStart = *b;
            k.target = GameData::endPoint;
            k.speed = GameData::playerSpeed;
            k.spin = GameData::playerSpin;
            k.wind = GameData::CurrentWind();
            k.wallSize = probe::Wall().size;
            if (!k.byOpponent && lastSwipe) k.swipe = lastSwipe;
            // Cleared for opponent kicks as well, so a swipe is never credited to a later kick.
            lastSwipe.reset();
            flying = k;
            scoreAtShoot = GameData::CurrentScore();
            // Without this, the jump from the last kick's ball to the new one would pass for a
            // launch.
            prevBall.reset();
            probe::WatchBall(GameData::ballObj.Get());
        }
        if (to == "VsSuddenDeath") rec.suddenDeath = true;
    };

    // The match's own numbers, read as the result screen opens (the menu resets them later).
    bool resultRead = false;
    auto readResult = [&] {
        // Called when the match ends and again after the loop, which covers a match that stopped
        // early. The first reading stands.
        if (resultRead) return;
        resultRead = true;
        rec.score = GameData::CurrentScore();
        rec.goals = GameData::goalCount;
        rec.shots = GameData::shootCount;
        rec.firstKicker = GameData::firstPlayerScoreList;
        rec.secondKicker = GameData::secondPlayerScoreList;
        rec.vsPlayOrder = GameData::vsFreekickPlayOrder;
        if (s.style == KvGameStyle::Vs) {
            const int first = GameData::GetFirstScore(), second = GameData::GetSecondScore();
            // Play order 0 means the player kicked first. With order 1, a first score of 3 and a
            // second of 4 is a win; level scores are not.
            rec.won = GameData::vsFreekickPlayOrder == 0 ? first > second : second > first;
        }
        if (s.style == KvGameStyle::Mission) {
            if (UserData* u = DataClass::Profile(); u && u->missionDailyData)
                if (auto* m = u->missionDailyData->GetMissionState(rec.mission)) rec.missionComplete = m->IsComplete();
            rec.won = rec.missionComplete;
        }
    };
    loop.pump = [&](int64_t frame, std::vector<Pointer>& due) {
        std::optional<SwipeRecord> swipe;
        player->Pump(frame, due, swipe);
        if (swipe) lastSwipe = swipe;
    };
    loop.afterStep = [&](int64_t frame) {
        // Done before any sampling, so a kick that has been reported takes no more ball or keeper
        // data from this step.
        if (closing) {
            closeKick(*closing);
            closing.reset();
        }
        if (!flying) return;
        if (auto b = probe::BallPosition()) {
            // The launch is the first frame in which the ball moves more than 0.02, about 1.2
            // units per second at 60 frames. The velocity from the two positions is only a
            // fallback, replaced below when the probe has one.
            if (prevBall && !flying->launched && glm::length(*b - *prevBall) > 0.02f) {
                flying->launched = true;
                flying->velocity = (*b - *prevBall) / s.frameTime;
                if (auto l = probe::BallLaunch()) {
                    flying->flightTime = l->flightTime;
                    flying->apex = l->apex;
                    flying->curvePow = l->curvePow;
                }
                if (auto v = probe::BallVelocity()) flying->velocity = *v;
            }
            // Keeps the first crossing only, interpolated between two frames: 0.3 before the line
            // and then 0.1 past it gives t = 0.75. The condition also guarantees that the divisor
            // is above zero.
            if (prevBall && !flying->crossing && prevBall->z < kGoalLineZ && b->z >= kGoalLineZ) {
                const float t = (kGoalLineZ - prevBall->z) / (b->z - prevBall->z);
                flying->crossing = *prevBall + (*b - *prevBall) * t;
            }
            prevBall = b;
        }
        const std::string anim = probe::KeeperAnimState();
        // The first animation other than standing or sidestepping is taken as the dive, and later
        // ones don't replace it.
        if (flying->keeperDive.empty() && !anim.empty() && anim != "idle" && anim != "moveLeft" &&
            anim != "moveRight") {
            flying->keeperDive = anim;
            // The step just finished counts too, hence the + 1: SHOOT at frame 100 and a dive seen
            // after frame 129 make 30 frames, 0.5 s.
            flying->keeperHitTime = Round((frame + 1 - flying->frame) * s.frameTime, 100);
        }
    };
    loop.onState = [&](const std::string& state, int64_t at) { player->OnState(state, at); };
    loop.onEnd = readResult;
    const MatchLoop::Outcome outcome = loop.Run(e, rec.events);
    rec.backToMain = outcome.backToMain;
    const int64_t endFrame = outcome.endFrame;
    rec.matchCpuSeconds = CpuSeconds() - cpuStart;
    // A report from the very last step may still be waiting; a ball with no report at all is
    // closed as lost.
    if (closing) closeKick(*closing);
    else if (flying) closeKick("");
    settlePoints();

    // A negative end frame means the loop stopped without the match graph reaching its end.
    rec.finished = endFrame >= 0;
    if (!rec.finished) rec.problems.push_back("the match did not reach its end");
    else if (!rec.backToMain) rec.problems.push_back("the result screen did not lead back to the main menu");
    for (auto& p : player->problems) rec.problems.push_back(p);
    rec.frames = e.time().frameCount;
    rec.gameTime = e.time().time;
    readResult();
    // Read while the engine is still up, since the snapshot comes from the live profile; the
    // engine is torn down last.
    rec.after = TakeProfileSnapshot();
    engine::Time::SetTimeScale(1);
    eng.reset();
    return rec;
}

}  // namespace sim
