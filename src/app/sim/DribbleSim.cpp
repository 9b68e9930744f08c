/*
 * Plays a whole dribble match in the engine without a person and records what happened. A
 * DribblePlayer (the tap bot, a script or a replay of recorded input) supplies pointer events each
 * frame, while hooks on a MatchLoop follow the match's state changes and read the game's counters
 * after each step. Entering "dribble-idle" opens a run, and a game over, a win or the reported
 * final shot closes it; most of the bookkeeping depends on which run is open. The benchmark plays
 * the same run twice, first with the player and then from its recorded input, and measures the
 * second.
 */
#include "app/sim/DribbleSim.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/DueEvents.h"
#include "app/common/MatchProbe.h"
#include "app/common/ScriptPlayer.h"
#include "app/common/SwipePath.h"
#include "app/sim/ProfileSnapshot.h"
#include "app/sim/SimDriving.h"
#include "game/match/DataClass.h"
#include "game/match/GameData.h"
#include "game/persistence/UserData.h"
#include "game/versus/FireBaseDBManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/pool/PoolManager.h"

namespace sim {

namespace {

using Kind = engine::InputEvent::Kind;
namespace probe = app::probe;
using app::IsReadyState;

// Used both for the view the bot plans with and for telling a side exit from a block hit.
constexpr float kDribbleBallRadius = 0.11f;
// Stands in when no side boundary is found beside the ball.
constexpr float kDefaultHalfWidth = 0.85f;

// Dribble components are read by their registered names and fields, the way the scene's own
// graphs reach them, so the simulator needs none of their headers.
engine::Component* ComponentNamed(engine::GameObject* obj, std::string_view typeName) {
    // Accepts null, so a lookup can be passed on without a check at each call.
    if (!obj) return nullptr;
    for (const auto& c : obj->Components())
        if (c->Alive() && std::string_view(c->TypeName()) == typeName) return c.get();
    return nullptr;
}

// Reads the field through its registered writer, as JSON. A missing component, type or field, or a
// value that is not a number (a bool counts as such), gives nullopt, and callers choose their own
// default.
std::optional<float> NumberField(const engine::Component* c, const char* field) {
    if (!c) return std::nullopt;
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().FindFor(*c);
    const engine::FieldInfo* f = type ? type->FindField(field) : nullptr;
    if (!f) return std::nullopt;
    engine::SaveContext save;
    const nlohmann::json v = f->write(*c, save);
    if (!v.is_number()) return std::nullopt;
    return v.get<float>();
}

// `sortedLive` in pointer order.
bool InBlockPool(engine::GameObject* obj, const std::vector<engine::GameObject*>& sortedLive) {
    // Starts at the object itself and climbs to the root, because the tagged collider may sit on a
    // child of the pooled block.
    for (engine::Transform* t = obj->transform(); t; t = t->Parent())
        if (std::binary_search(sortedLive.begin(), sortedLive.end(), t->gameObject())) return true;
    return false;
}

// The bot reads the course every frame: the lists it reads go into buffers kept between frames.
const std::vector<engine::GameObject*>& LiveBlocks() {
    // The returned reference is to one buffer per thread, which the next call overwrites; copy it
    // to keep it longer.
    thread_local std::vector<engine::GameObject*> live;
    if (pool::SpawnPool* blocks = pool::PoolManager::Pools().Find("block"))
        blocks->SpawnedInstances(live);
    else
        live.clear();
    return live;
}

// The side boundaries beside the ball: the course's own "Block" colliders outside the block pool.
float HalfWidthAt(float z, const std::vector<engine::GameObject*>& live) {
    thread_local std::vector<engine::GameObject*> tagged, sortedLive;
    // Sorted in a copy because the binary search needs pointer order while the caller's list is
    // const.
    sortedLive.assign(live.begin(), live.end());
    std::sort(sortedLive.begin(), sortedLive.end());
    static const std::string kBlockTag = "Block";
    engine::Engine::Current().FindGameObjectsWithTag(kBlockTag, tagged);
    float half = 0;
    for (engine::GameObject* g : tagged) {
        if (!g->ActiveInHierarchy() || InBlockPool(g, sortedLive)) continue;
        auto* col = g->GetComponent<physics::Collider>();
        if (!col) continue;
        const engine::Bounds b = col->WorldBounds();
        if (z < b.Min().z || z > b.Max().z) continue;
        // The edge nearest the middle of the course. A wall from 0.9 to 1.1 gives 0.9 and one from
        // -1.1 to -0.8 gives 0.8, so the half width becomes 0.8. A collider that reaches across x
        // = 0 gives 0 and is ignored.
        const float inner = b.Min().x > 0 ? b.Min().x : b.Max().x < 0 ? -b.Max().x : 0;
        if (inner > 0 && (half == 0 || inner < half)) half = inner;
    }
    return half > 0 ? half : kDefaultHalfWidth;
}

// Null unless the ball is active and carries the dribble component, which is how callers learn
// that there is no run to read.
engine::GameObject* DribbleBall() {
    engine::GameObject* ball = GameData::ballObj.Get();
    if (!ball || !ball->ActiveInHierarchy() || !ComponentNamed(ball, "BallDribbleManager")) return nullptr;
    return ball;
}

// Sorts a point in the goal plane into a named area. (3.4, 2.2) is "RightTop", (3.4, 1.0) is
// "Right" and (0, 1.0) is "Center"; beyond 3.6 to either side, above 2.4 or below 0 it is "NoHit".
std::string DribbleGoalArea(const engine::Vec3& p) {
    if (p.y > 2.4f || p.y < 0 || std::fabs(p.x) > 3.6f) return "NoHit";
    const bool top = p.y > 2.0f;
    if (p.x < -3.1999998f) return top ? "LeftTop" : "Left";
    if (p.x > 3.1999998f) return top ? "RightTop" : "Right";
    return top ? "Top" : "Center";
}

// Source of input for a match. OnState reports state changes; Pump is called once per frame,
// appends the pointer events due in that frame and sets swipe in the frame a swipe starts.
// Problems are collected from the list after the match.
class DribblePlayer {
  public:
    virtual ~DribblePlayer() = default;
    virtual void OnState(const std::string& state, int64_t frame) = 0;
    virtual void Pump(int64_t frame, const std::string& matchState, std::vector<Pointer>& out,
                      std::optional<SwipeRecord>& swipe) = 0;
    std::vector<std::string> problems;
};

// Where a steering tap lands: low on the screen, clear of the bars at the top and the buttons.
engine::Vec2 TapPoint(engine::Engine& e) {
    return engine::Vec2(e.ScreenWidth() * 0.5f, e.ScreenHeight() * 0.35f);
}

// Bot that taps through the ready screen, steers by asking TapBot about the current view, and
// swipes the final shot. Everything it does is scheduled as a frame number and sent through one
// queue.
class TapBotPlayer : public DribblePlayer {
  public:
    // Aim has its own generator, so the number of steering decisions in a run does not shift the
    // random numbers drawn for the shot.
    TapBotPlayer(uint32_t seed, float skill, engine::Engine& eng)
        : _bot(seed, skill), _aimRng(seed * 747796405u + 2891336453u), _eng(eng) {}

    void OnState(const std::string& state, int64_t frame) override {
        // Pump compares these frames for equality, so it must be called on every frame. A ready
        // state at frame 100 puts the tap at 145.
        if (IsReadyState(state)) _readyAt = frame + 45;
        if (state == "dribble-kick") _swipeAt = frame + 50;
    }

    void Pump(int64_t frame, const std::string& matchState, std::vector<Pointer>& out,
              std::optional<SwipeRecord>& swipe) override {
        if (frame == _readyAt) {
            AddTap(frame, ScreenCentreOf(_eng, "Canvas/UIAnchor/dribble-ready").value_or(ScreenCentre(_eng)),
                   _queue);
        }
        if (frame == _swipeAt) Swipe(frame, swipe);
        // One tap at a time: no new decision is made while a tap is pending or before the quiet
        // time is over.
        if (matchState == "dribble-idle" && GameData::gameProgress == KvGameProgress::Play && _tapAt < 0 &&
            frame >= _quietUntil) {
            // The delay models reaction time: a decision at frame 200 with a reaction of 8 frames
            // taps at 208.
            if (auto view = ReadRunView(); view && _bot.Decide(*view)) _tapAt = frame + _bot.ReactionFrames();
        }
        if (_tapAt >= 0 && frame >= _tapAt) {
            AddTap(frame, TapPoint(_eng), _queue);
            _tapAt = -1;
            // The ball turns in this frame's update; the next tap can only go down once this one's
            // finger is up (a lift and a press in one frame would be one touch).
            _quietUntil = frame + 3;
        }
        // Comes last so that a tap or swipe queued above can still go out in this frame.
        app::TakeDue(_queue, frame, out);
    }

  private:
    void Swipe(int64_t frame, std::optional<SwipeRecord>& swipe) {
        auto ball = probe::BallPosition();
        // Without a ball no swipe is made, and none is tried again until the kick state is next
        // entered.
        if (!ball) return;
        // High into one side of the goal, away from the keeper standing in its middle; a weaker
        // player strays further from the spot.
        const float spread = (1 - _bot.Skill()) * 1.2f;
        // Picks a side at random, then strays from (3, 2) or (-3, 2). Skill 0.5 gives a deviation
        // of 0.6 across and 0.3 in height; skill 1 gives none, and the draw is skipped because a
        // normal distribution needs a deviation above 0.
        const float side = std::uniform_int_distribution<int>(0, 1)(_aimRng) ? 1.f : -1.f;
        const float x = side * 3.0f + (spread > 0 ? std::normal_distribution<float>(0, spread)(_aimRng) : 0);
        const float y = 2.0f + (spread > 0 ? std::normal_distribution<float>(0, spread / 2)(_aimRng) : 0);
        const engine::Vec2 from = ScreenOf(*ball) + engine::Vec2(0, -30);
        const engine::Vec2 to = ScreenOf(engine::Vec3(x, y, probe::AimSurfaceZ()));
        const std::vector<engine::Vec2> path = app::SwipePath(from, to, 0, 10);
        // One path point per frame. Ten points begun at frame 500 press at 500, move from 501 to
        // 509 and lift at 510.
        _queue.push_back({frame, Kind::Down, path.front(), {}});
        for (size_t k = 1; k < path.size(); ++k)
            _queue.push_back({frame + static_cast<int64_t>(k), Kind::Move, path[k], {}});
        _queue.push_back({frame + static_cast<int64_t>(path.size()), Kind::Up, path.back(), {}});
        SwipeRecord r;
        r.frame = frame;
        r.points = path;
        char buf[64];
        std::snprintf(buf, sizeof buf, "goal (%.2f, %.2f)", x, y);
        r.aim = buf;
        swipe = r;
    }

    TapBot _bot;
    std::mt19937 _aimRng;
    engine::Engine& _eng;
    int64_t _readyAt = -1, _swipeAt = -1, _tapAt = -1, _quietUntil = 0;
    std::vector<Pointer> _queue;
};

// Adapts the shared script player to this interface by converting its events to Pointers.
class ScriptDribblePlayer : public DribblePlayer {
  public:
    explicit ScriptDribblePlayer(std::vector<app::ScriptLine> lines) : _player(std::move(lines)) {}
    void OnState(const std::string& state, int64_t frame) override { _player.OnState(state, frame); }
    void Pump(int64_t frame, const std::string&, std::vector<Pointer>& out,
              std::optional<SwipeRecord>& swipe) override {
        _events.clear();
        _swipes.clear();
        _player.Pump(frame, _events, &_swipes);
        for (const engine::InputEvent& e : _events) out.push_back({e.frame, e.kind, e.pos, e.key});
        // If several swipes start in one frame, the last one is kept.
        for (const app::ScriptSwipe& s : _swipes) swipe = SwipeRecord{s.frame, s.points, s.aim};
        // Copied each frame, so the list is up to date whenever the match stops.
        problems = _player.Problems();
    }

  private:
    app::ScriptPlayer _player;
    std::vector<engine::InputEvent> _events;
    std::vector<app::ScriptSwipe> _swipes;
};

// What a player fed in each frame, to play the same match again without thinking about it.
struct InputRecording {
    // Keyed by frame; frames without input have no entry.
    std::map<int64_t, std::vector<Pointer>> pointers;
    std::map<int64_t, SwipeRecord> swipes;
};

// Feeds recorded input back by frame number alone and so ignores states. It keeps a reference, so
// the recording must outlive it.
class ReplayDribblePlayer : public DribblePlayer {
  public:
    explicit ReplayDribblePlayer(const InputRecording& rec) : _rec(rec) {}
    void OnState(const std::string&, int64_t) override {}
    void Pump(int64_t frame, const std::string&, std::vector<Pointer>& out,
              std::optional<SwipeRecord>& swipe) override {
        if (auto it = _rec.pointers.find(frame); it != _rec.pointers.end())
            out.insert(out.end(), it->second.begin(), it->second.end());
        if (auto it = _rec.swipes.find(frame); it != _rec.swipes.end()) swipe = it->second;
    }

  private:
    const InputRecording& _rec;
};

}  // namespace

// Gathers what the bot decides on: the ball's place and speeds, the course width and the blocks
// near or ahead of it. Returns nullopt when no dribble ball is in play.
std::optional<RunView> ReadRunView() {
    engine::GameObject* ball = DribbleBall();
    if (!ball) return std::nullopt;
    RunView v;
    const engine::Vec3 p = ball->transform()->Position();
    v.x = p.x;
    v.z = p.z;
    v.radius = kDribbleBallRadius;
    const engine::Component* manager = ComponentNamed(ball, "BallDribbleManager");
    // Fallbacks keep the view usable if a field cannot be read.
    v.side = NumberField(manager, "dir").value_or(0);
    v.sideSpeed = NumberField(manager, "sideSpeed").value_or(1);
    v.forward = NumberField(manager, "forwardSpeed").value_or(1.5f);
    const std::vector<engine::GameObject*>& live = LiveBlocks();
    v.halfWidth = HalfWidthAt(p.z, live);
    thread_local std::vector<physics::Collider*> colliders;
    for (engine::GameObject* block : live) {
        if (!block->ActiveInHierarchy()) continue;
        const engine::Component* sweep = ComponentNamed(block, "PingpongBlockAnim");
        // A block may hold several colliders; each one tagged "Block" becomes its own entry,
        // sharing the sweep data of its parent block.
        block->GetComponentsInChildren<physics::Collider>(colliders);
        for (physics::Collider* col : colliders) {
            if (!col->gameObject()->CompareTag("Block")) continue;
            const engine::Bounds b = col->WorldBounds();
            // Rows far behind the ball are of no interest.
            if (b.Max().z < p.z - 1) continue;
            BlockView bv;
            bv.xMin = b.Min().x;
            bv.xMax = b.Max().x;
            bv.zMin = b.Min().z;
            bv.zMax = b.Max().z;
            if (sweep) {
                bv.moving = true;
                // Taken from the block's own transform, while the x and z limits come from the
                // collider's bounds.
                bv.centre = block->transform()->Position().x;
                bv.range = NumberField(sweep, "maxRange").value_or(0);
                bv.speed = NumberField(sweep, "speed").value_or(0);
                bv.dir = NumberField(sweep, "dir").value_or(1);
            }
            v.blocks.push_back(bv);
        }
    }
    return v;
}

namespace {

// With `timing`, stops after `timedSeconds` of the run. With `replay`, the recorded input is fed
// instead of the setup's player's; with `record`, the input fed is recorded.
DribbleRecord PlayDribbleTimed(const MatchSetup& s, float timedSeconds, RunTiming* timing,
                               const InputRecording* replay = nullptr, InputRecording* record = nullptr) {
    // Setup is recorded first, so that even a match that cannot be entered returns a record saying
    // what was asked for.
    DribbleRecord rec;
    RecordSetup(s, rec);

    std::unique_ptr<engine::Engine> eng = StartToLoading(s.dataDir, s.seed, s.frameTime);
    engine::Engine& e = *eng;
    std::unique_ptr<DribblePlayer> player;
    if (replay)
        player = std::make_unique<ReplayDribblePlayer>(*replay);
    else if (s.player == PlayerKind::Bot)
        player = std::make_unique<TapBotPlayer>(s.seed, s.skill, e);
    else
        player = std::make_unique<ScriptDribblePlayer>(s.script);

    // Taken before the match is entered, so that the later snapshot shows everything the match
    // changed.
    rec.before = TakeProfileSnapshot(KvGameMode::Dribble);
    const double cpuStart = CpuSeconds();
    if (!EnterMatchRecorded(KvGameMode::Dribble, s, rec)) return rec;

    std::string matchState;
    std::optional<SwipeRecord> lastSwipe;
    std::optional<std::string> closing;  // the final shot's report, written up after the step
    int lastStageScore = 0, lastOther = 0;
    bool opponentRunning = false;
    // The open run is the last one while its endFrame is still 0; null means that no run is open.
    auto run = [&]() -> DribbleRunRecord* {
        return rec.runs.empty() || rec.runs.back().endFrame > 0 ? nullptr : &rec.runs.back();
    };
    // Does nothing without an open run, so a second ending cannot overwrite the first.
    auto endRun = [&](const std::string& how, int64_t frame) {
        if (DribbleRunRecord* r = run()) {
            r->end = how;
            r->endFrame = frame;
        }
    };
    // Judges the final shot and closes its run. The reported event comes first: GOALIN is a goal
    // whatever the ball touched, and an empty event is "lost". Only a reported non-goal is split
    // by what was touched, into save, post or miss.
    auto closeShot = [&](const std::string& event, int64_t frame) {
        DribbleRunRecord* r = run();
        if (!r || !r->shot) return;
        DribbleShotRecord& k = *r->shot;
        k.event = event;
        const std::string touched = probe::Touched();
        if (event == "GOALIN") {
            k.outcome = "goal";
            k.area = DribbleGoalArea(GameData::lastGoalPoint);
        } else if (event.empty()) {
            k.outcome = "lost";
        } else if (touched == "Keeper") {
            k.outcome = "save";
        } else if (touched == "Post") {
            k.outcome = "post";
        } else {
            k.outcome = "miss";
        }
        endRun(event == "GOALIN" ? "goal" : "miss", frame);
    };

    MatchLoop loop;
    loop.frameTime = s.frameTime;
    loop.maxGameTime = s.maxGameTime;
    loop.onChange = [&](const fsm::StateChange& c, int64_t frame) {
        const std::string event(c.event), from(c.from), to(c.to);
        // A change with an empty target leaves the last known state in place.
        if (!to.empty()) matchState = to;
        // A change from dribble-idle to itself does not open a new run.
        if (to == "dribble-idle" && from != "dribble-idle") {
            DribbleRunRecord r;
            r.stage = GameData::CurrentStageNum();
            r.startFrame = frame;
            r.startStageScore = GameData::CurrentStageScore();
            if (s.style != KvGameStyle::Vs) r.passPoint = GameData::GetDribbleStagePassPoint(false);
            rec.runs.push_back(r);
            // Starting the count here keeps points carried over by a continue from being counted
            // as rows of this run.
            lastStageScore = r.startStageScore;
        }
        if (from == "dribble-idle" && event == "GAMEOVER") {
            // The cause is worked out from where the ball is: below 0.1 it fell; otherwise, near
            // the boundary, it ran off the side. With a half width of 0.85 that starts at |x| =
            // 0.72 (0.85 less 0.02 and the radius 0.11). Anything else, or no ball, counts as a
            // block.
            std::string how = "block";
            if (auto b = probe::BallPosition()) {
                if (b->y < 0.1f)
                    how = "fall";
                else if (std::fabs(b->x) + kDribbleBallRadius >= HalfWidthAt(b->z, LiveBlocks()) - 0.02f)
                    how = "side";
            }
            endRun(how, frame);
        }
        if (from == "dribble-idle" && event == "WIN") endRun("won", frame);
        // SHOOT out of dribble-idle marks the end of the steering part; the run stays open for the
        // final shot.
        if (from == "dribble-idle" && event == "SHOOT")
            if (DribbleRunRecord* r = run()) r->shootLineFrame = frame;
        // The same event out of dribble-kick is the shot itself.
        if (from == "dribble-kick" && event == "SHOOT") {
            if (DribbleRunRecord* r = run()) {
                DribbleShotRecord k;
                k.frame = frame;
                if (auto b = probe::BallPosition()) k.ball = *b;
                k.target = GameData::endPoint;
                k.speed = GameData::playerSpeed;
                k.spin = GameData::playerSpin;
                k.swipe = lastSwipe;
                // Cleared so that a later shot without a swipe does not inherit this one.
                lastSwipe.reset();
                r->shot = k;
                probe::WatchBall(GameData::ballObj.Get());
            }
        }
        // Only noted here; afterStep writes it up once the step is complete. Leaving the state by
        // any other event stores "", which becomes "lost".
        if (from == "dribble-shooting" && to != "dribble-shooting")
            closing = event == "GOALIN" || event == "NOGOAL" ? event : "";
    };
    bool resultRead = false;
    // Runs once, as the loop's end hook or, if that never fired, after the loop, so that the first
    // reading stands.
    auto readResult = [&] {
        if (resultRead) return;
        resultRead = true;
        rec.score = GameData::CurrentScore();
        rec.stageNum = GameData::CurrentStageNum();
        rec.otherScore = GameData::CurrentOtherScore();
        // A draw does not count as a win.
        if (s.style == KvGameStyle::Vs) rec.won = rec.score > rec.otherScore;
        if (s.style == KvGameStyle::Mission) {
            if (UserData* u = DataClass::Profile(); u && u->missionDailyData)
                if (auto* m = u->missionDailyData->GetMissionState(rec.mission))
                    rec.missionComplete = m->IsComplete();
            rec.won = rec.missionComplete;
        }
    };
    loop.pump = [&](int64_t frame, std::vector<Pointer>& due) {
        std::optional<SwipeRecord> swipe;
        player->Pump(frame, matchState, due, swipe);
        // Stored after the player has pumped, so the recording holds exactly what was fed in this
        // frame.
        if (record) {
            if (!due.empty()) record->pointers[frame] = due;
            if (swipe) record->swipes[frame] = *swipe;
        }
        if (swipe) lastSwipe = swipe;
        // Presses in other states, such as the ready tap or the final swipe, are not steering
        // taps.
        if (matchState == "dribble-idle")
            for (const Pointer& p : due)
                if (p.kind == Kind::Down) rec.taps.push_back(frame);
    };
    loop.afterStep = [&](int64_t frame) {
        if (closing) {
            closeShot(*closing, frame);
            closing.reset();
        }
        // Keeps the first animation that is neither idle nor a sideways step. Once the shot is
        // closed its run is no longer open, so later animations are ignored.
        if (DribbleRunRecord* r = run(); r && r->shot && r->shot->keeperDive.empty()) {
            const std::string anim = probe::KeeperAnimState();
            if (!anim.empty() && anim != "idle" && anim != "moveLeft" && anim != "moveRight")
                r->shot->keeperDive = anim;
        }
        const int stageScore = GameData::CurrentStageScore();
        // A row passed in the step that also ended the run (the race won on it) still counts.
        if (stageScore > lastStageScore && !rec.runs.empty()) {
            // A jump in the score within one step makes one record but counts in full: from 4 to 6
            // gives a record with stageScore 6 and adds 2 rows to the run.
            RowRecord row;
            row.frame = frame;
            row.stage = GameData::CurrentStageNum();
            row.stageScore = stageScore;
            row.score = GameData::CurrentScore();
            if (auto b = probe::BallPosition()) row.x = std::round(b->x * 1000) / 1000;
            rec.rows.push_back(row);
            rec.runs.back().rows += stageScore - lastStageScore;
        }
        // Updated on falls too, so that counting goes on from the new value after a reset.
        lastStageScore = stageScore;
        const int other = GameData::CurrentOtherScore();
        if (s.style == KvGameStyle::Vs && other != lastOther) {
            rec.opponentScores.push_back({frame, other, GameData::CurrentScore()});
        }
        lastOther = other;
        // The opponent runs from the versus start until it crashes or the race is over.
        if (FireBaseDBManager* db = FireBaseDBManager::Instance(); db && s.style == KvGameStyle::Vs) {
            if (db->isVSDribblePlay)
                opponentRunning = true;
            else if (opponentRunning && rec.opponentCrashFrame < 0) {
                // Only the first stop after the opponent has been seen running is kept.
                rec.opponentCrashFrame = frame;
                // It also stops once it has overtaken a player who is out: that is no crash.
                rec.opponentCrashed = db->isDribblePlay || other <= GameData::CurrentScore();
            }
        }
    };
    loop.onState = [&](const std::string& state, int64_t at) { player->OnState(state, at); };
    loop.onEnd = readResult;
    double sampling = 0;  // CPU time of the benchmark's own counting, taken out of the figure
    if (timing) {
        // At 1/60 s per frame, 30 seconds are 1800 timed frames, with a sample every 60.
        const int64_t wanted = static_cast<int64_t>(std::lround(timedSeconds / s.frameTime));
        const int64_t perSample = static_cast<int64_t>(std::lround(1 / s.frameTime));
        // Restricts the timing to steering, leaving the menus and the final shot out of the
        // figure.
        loop.timeStep = [&] { return matchState == "dribble-idle"; };
        loop.timeAsStretches = replay != nullptr;
        // The earlier hook is copied and called first; without the copy the new hook would replace
        // it and the rows would go uncounted.
        auto previous = loop.afterStep;
        loop.afterStep = [&, previous](int64_t frame) {
            previous(frame);
            // The sample count guards against repeats: timedFrames can stay at 120 through untimed
            // steps, and once two samples exist no third is taken.
            if (loop.timedFrames == 0 || loop.timedFrames % perSample != 0 ||
                static_cast<int64_t>(timing->samples.size()) >= loop.timedFrames / perSample)
                return;
            const double t0 = replay ? CpuSeconds() : 0;
            RunSample sample;
            sample.time = static_cast<float>(loop.timedFrames) * s.frameTime;
            for (engine::GameObject* o : e.AllObjects()) {
                if (o->DestroyRequested()) continue;
                ++sample.objects;
                if (o->ActiveInHierarchy()) ++sample.activeObjects;
            }
            if (pool::SpawnPool* blocks = pool::PoolManager::Pools().Find("block")) {
                sample.liveBlocks = blocks->SpawnedCount();
                sample.pooledBlocks = blocks->SpawnedCount() + blocks->DespawnedCount();
            }
            for (engine::GameObject* o : e.AllObjects())
                if (ComponentNamed(o, "FieldAtVisibleOff")) ++sample.tiles;
            timing->samples.push_back(sample);
            // Measured in the replay alone, since that is the run whose time is reported.
            if (replay) sampling += CpuSeconds() - t0;
        };
        // Ends at the wanted length, or as soon as the state leaves dribble-idle after timing has
        // begun.
        loop.stop = [&] {
            return loop.timedFrames >= wanted || (loop.timedFrames > 0 && matchState != "dribble-idle");
        };
    }
    const MatchLoop::Outcome outcome = loop.Run(e, rec.events);
    if (timing) {
        timing->stepCpuSeconds = loop.timedCpuSeconds - sampling;
        timing->frames = loop.timedFrames;
        timing->rows = static_cast<int>(rec.rows.size());
        // True when the run ended before the loop stopped, which means that the figures may cover
        // less than the time asked for.
        timing->ranOut = matchState != "dribble-idle";
        // The scale is static and outlives this engine, so it is put back for the next match.
        engine::Time::SetTimeScale(1);
        return rec;
    }
    rec.matchCpuSeconds = CpuSeconds() - cpuStart;
    // Covers a loop that ended after the shot was reported but before afterStep could write it up.
    if (closing) closeShot(*closing, e.time().frameCount);
    rec.backToMain = outcome.backToMain;
    rec.finished = outcome.endFrame >= 0;
    if (!rec.finished)
        rec.problems.push_back("the match did not reach its end");
    else if (!rec.backToMain)
        rec.problems.push_back("the result screen did not lead back to the main menu");
    for (auto& p : player->problems) rec.problems.push_back(p);
    rec.frames = e.time().frameCount;
    rec.gameTime = e.time().time;
    readResult();
    // Has to be read while the engine still exists, so it comes before the reset below.
    rec.after = TakeProfileSnapshot(KvGameMode::Dribble);
    engine::Time::SetTimeScale(1);
    eng.reset();
    return rec;
}

}  // namespace

// Without timing the whole match is played and the length of 0 is never looked at.
DribbleRecord PlayDribble(const MatchSetup& setup) {
    return PlayDribbleTimed(setup, 0, nullptr);
}

RunTiming TimeDribbleRun(const MatchSetup& setup, float seconds) {
    // The player plays the run once, its input recorded; the run is then played again from the
    // recording and timed as a whole. The game is the same both times (the input, seed and fresh
    // profile are), which the frame, row and tap counts confirm.
    InputRecording input;
    RunTiming played;
    const DribbleRecord first = PlayDribbleTimed(setup, seconds, &played, nullptr, &input);
    RunTiming timing;
    const DribbleRecord again = PlayDribbleTimed(setup, seconds, &timing, &input, nullptr);
    // A mismatch is only flagged, and the timing is still returned, so callers should check
    // diverged before using the figures.
    timing.diverged = timing.frames != played.frames || timing.rows != played.rows ||
                      first.taps != again.taps || timing.ranOut != played.ranOut;
    return timing;
}

}  // namespace sim
