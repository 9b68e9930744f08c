/*
 * Plays parsed script lines as input events, frame by frame. OnState() logs the states the match
 * enters, and Pump() walks the lines in order, ends waits from that log and passes due lines to
 * Play(). A wait not yet met, or a line not yet due, holds back the lines behind it. Swipes spread
 * over later frames through _queue. Places become pixels at the moment a line plays, and one that
 * is absent is noted in _problems while the script goes on.
 */
#include "app/common/ScriptPlayer.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "app/common/DueEvents.h"
#include "app/common/MatchProbe.h"
#include "app/common/SwipePath.h"
#include "platform/scene/Camera.h"

namespace app {

namespace {

using Kind = engine::InputEvent::Kind;

engine::Vec2 ScreenOf(const engine::Vec3& world) {
    const engine::Camera* cam = engine::Camera::Main();
    // Without a main camera the result is pixel (0, 0).
    if (!cam) return engine::Vec2(0);
    const engine::Vec3 s = cam->WorldToScreenPoint(world);
    // Tenths of a pixel, so that reports and replays do not carry float noise.
    return engine::Vec2(std::round(s.x * 10) / 10, std::round(s.y * 10) / 10);
}

// A place in the match seen through the match camera, or a place on the screen.
std::optional<engine::Vec2> Resolve(const ScriptPoint& p) {
    using K = ScriptPoint::Kind;
    switch (p.kind) {
        case K::Pixels: return p.value;
        case K::Ball: {
            auto b = probe::BallPosition();
            if (!b) return std::nullopt;
            return ScreenOf(*b);
        }
        // The coordinates are used directly as world x and y, so the middle of the goal is taken
        // to be at x 0.
        case K::Goal: return ScreenOf(engine::Vec3(p.value.x, p.value.y, probe::AimSurfaceZ()));
        case K::Keeper: {
            auto k = probe::KeeperChest();
            if (!k) return std::nullopt;
            // The offset is added in the world, before projection, so its size in pixels depends
            // on the camera.
            return ScreenOf(*k + engine::Vec3(p.value.x, p.value.y, 0));
        }
        case K::Wall: {
            const probe::WallView w = probe::Wall();
            if (w.size == 0) return std::nullopt;
            return ScreenOf(w.centre + engine::Vec3(p.value.x, p.value.y, 0));
        }
        case K::Target: {
            auto t = probe::Target();
            if (!t) return std::nullopt;
            // The target's own depth is replaced by the aim surface's, which puts @target and
            // @goal points on the same plane.
            const float z = probe::AimSurfaceZ();
            return ScreenOf(engine::Vec3(t->centre.x + p.value.x, t->centre.y + p.value.y, z));
        }
    }
    return std::nullopt;
}

std::string PointText(const ScriptPoint& p) {
    using K = ScriptPoint::Kind;
    auto off = [&](const char* name) {
        // A zero offset is left out: "@keeper" stays as it is, while an offset gives
        // "@target:0.3,-0.2".
        if (p.value.x == 0 && p.value.y == 0) return std::string(name);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s:%g,%g", name, p.value.x, p.value.y);
        return std::string(buf);
    };
    switch (p.kind) {
        case K::Pixels: return off("pixels");
        case K::Ball: return "@ball";
        case K::Keeper: return off("@keeper");
        case K::Wall: return off("@wall");
        case K::Target: return off("@target");
        case K::Goal: return off("@goal");
    }
    return "";
}

engine::InputEvent Event(int64_t frame, Kind kind, engine::Vec2 pos, std::string key = {}) {
    engine::InputEvent e;
    e.frame = frame;
    e.kind = kind;
    e.pos = pos;
    e.key = std::move(key);
    return e;
}

}  // namespace

bool IsReadyState(const std::string& s) { return s == "Ready" || s == "VsReady"; }
bool IsKickState(const std::string& s) {
    // "wait kick" ends on the dribble's kick state as well.
    return s == "ShootIdle" || s == "VsShootIdle" || s == "dribble-kick";
}

// Entries should arrive in frame order, because Pump() takes the first match it meets in the list.
void ScriptPlayer::OnState(const std::string& state, int64_t frame) { _entries.push_back({state, frame}); }

void ScriptPlayer::Pump(int64_t frame, std::vector<engine::InputEvent>& out, std::vector<ScriptSwipe>* swipes) {
    while (_next < _lines.size()) {
        const ScriptLine& l = _lines[_next];
        if (l.kind == ScriptLine::Kind::Wait) {
            // The first entry into the state after the previous wait's ends this one.
            bool found = false;
            // The state may have been entered before the script reached this wait, as long as that
            // was after the entry that ended the previous one. If Ready at frame 40 ends a wait,
            // _base becomes 40 and _since 41, so the next wait skips anything logged up to frame
            // 40.
            for (const auto& [state, at] : _entries) {
                if (at < _since) continue;
                const bool match = l.state == "ready"  ? IsReadyState(state)
                                   : l.state == "kick" ? IsKickState(state)
                                                       : state == l.state;
                if (match) {
                    _base = at;
                    _since = at + 1;
                    found = true;
                    break;
                }
            }
            // The lines behind stay held, but events already queued still go out below.
            if (!found) break;
            ++_next;
            continue;
        }
        // With _base at 40, "+5" is due at frame 45; absolute frames ignore the wait.
        const int64_t due = l.relative ? _base + l.frame : l.frame;
        // An overdue line plays now and its events carry the current frame, not the one it was due
        // on.
        if (due > frame) break;
        Play(l, frame, out, swipes);
        ++_next;
    }
    // Runs after the lines, because a swipe begun in this call queues its Down for this same
    // frame.
    TakeDue(_queue, frame, out);
}

void ScriptPlayer::Play(const ScriptLine& l, int64_t frame, std::vector<engine::InputEvent>& out,
                        std::vector<ScriptSwipe>* swipes) {
    using K = ScriptLine::Kind;
    if (l.kind == K::Key) {
        out.push_back(Event(frame, Kind::Key, {}, l.key));
        return;
    }
    // Notes the absent place and drops the line; Pump() still moves on to the next one.
    auto missing = [&](const ScriptPoint& p) {
        _problems.push_back("script line " + std::to_string(l.lineNo) + ": " + PointText(p) +
                            " is not in the match now");
    };
    const auto from = Resolve(l.from);
    if (!from) return missing(l.from);
    if (l.kind == K::Swipe) {
        // Both ends are found before anything is queued, so a missing end point cannot leave the
        // finger down without an Up.
        const auto to = Resolve(l.to);
        if (!to) return missing(l.to);
        // The path is fixed here; a keeper or target that moves during the swipe does not bend it.
        const std::vector<engine::Vec2> path = SwipePath(*from, *to, l.spin, l.frames);
        _queue.push_back(Event(frame, Kind::Down, path.front()));
        for (size_t k = 1; k < path.size(); ++k)
            _queue.push_back(Event(frame + static_cast<int64_t>(k), Kind::Move, path[k]));
        // The finger lifts one frame after the last move, at the same point. A path of 10 points
        // begun at frame 45 has Down at 45, moves from 46 to 54 and Up at 55.
        _queue.push_back(Event(frame + static_cast<int64_t>(path.size()), Kind::Up, path.back()));
        // The record of swipes is optional, and null skips it. Its label reads like "@goal:2,1
        // spin 20".
        if (swipes) {
            char buf[32];
            std::snprintf(buf, sizeof buf, " spin %g", l.spin);
            swipes->push_back({frame, path, PointText(l.to) + buf});
        }
        return;
    }
    out.push_back(Event(frame, l.kind == K::Down ? Kind::Down : l.kind == K::Move ? Kind::Move : Kind::Up, *from));
}

}  // namespace app
