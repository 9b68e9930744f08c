/*
 * Reads the kicked ball's flight from its own components and records the first thing it hits.
 * WatchBall() attaches a BallTouchProbe to the ball and keeps a handle to it, the physics
 * callbacks fill the probe in, and Touched() reads it back. WatchBall() has to run while the ball
 * still lies on its spot, because it takes that position as the start.
 */
#include <cmath>

#include "app/common/MatchProbe.h"
#include "game/freekick/BallMoveManager.h"
#include "game/match/GameData.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace app::probe {

namespace {

// Rides on the ball of one kick and notes, in order, what it touched after it left the spot.
class BallTouchProbe : public engine::Component, public physics::CollisionListener {
  public:
    engine::Vec3 spot{0};
    std::string first;

    // Ground counts from 1.5 units away from the spot: a bounce 1 unit off is ignored, one 3 units
    // off is noted.
    void OnCollisionEnter(const physics::Collision& c) override {
        if (!c.gameObject) return;
        const std::string& tag = c.gameObject->Tag();
        // The ground under the spot is where every kick starts; it stops nothing.
        if (tag == "Ground" && glm::length(transform()->Position() - spot) < 1.5f) return;
        Note(tag);
    }
    // Other triggers are passed over, so they cannot take the place of the first real touch.
    void OnTriggerEnter(physics::Collider& other) override {
        if (other.gameObject()->Tag() == "Wall") Note("Wall");
    }

  private:
    void Note(const std::string& tag) {
        // The first touch stays, whatever the ball rebounds to. An unlisted tag takes the place
        // too, as "other".
        if (!first.empty()) return;
        if (tag == "Keeper" || tag == "Defense" || tag == "Post" || tag == "Net" || tag == "Ground" || tag == "Wall")
            first = tag;
        else
            first = "other";
    }
};

engine::Handle<BallTouchProbe> _probe;

engine::GameObject* LiveBall() {
    engine::GameObject* o = GameData::ballObj.Get();
    return o && o->ActiveInHierarchy() ? o : nullptr;
}

}  // namespace

std::optional<Launch> BallLaunch() {
    engine::GameObject* ball = LiveBall();
    auto* m = ball ? ball->GetComponent<BallMoveManager>() : nullptr;
    if (!m) return std::nullopt;
    Launch l;
    l.flightTime = m->totalFlightTime;
    l.apex = m->maxYPos;
    l.curvePow = m->curvePow;
    return l;
}

std::optional<engine::Vec3> BallVelocity() {
    engine::GameObject* ball = LiveBall();
    auto* rb = ball ? ball->GetComponent<physics::Rigidbody>() : nullptr;
    if (!rb) return std::nullopt;
    return rb->Velocity();
}

void WatchBall(engine::GameObject* ball) {
    // Cleared first, so that a null ball leaves nothing watched and Touched() does not report the
    // previous kick.
    _probe = {};
    if (!ball) return;
    auto* p = ball->AddComponent<BallTouchProbe>();
    p->spot = ball->transform()->Position();
    _probe = p;
}

std::string Touched() {
    BallTouchProbe* p = _probe.Get();
    // An empty result means either no probe or no touch yet.
    return p ? p->first : std::string();
}

}  // namespace app::probe
