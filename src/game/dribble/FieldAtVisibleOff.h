#pragma once
// One floor tile of the dribble course. The course is a ring of tiles: once the ball has run over a
// tile and the tile has stayed out of the camera's view for `despawnDelay` seconds, it jumps to the
// front of the ring and asks its manager for the next row of blocks.
//
// Visibility stages: 0 waiting to be seen, 1 seen, 2 out of view since `lastInvisibleTime`. Only a
// tile the ball has touched goes from 1 to 2. Nothing moves while the match shows its result.
#include <vector>

#include "game/dribble/DribbleCameraView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Renderer.h"

class DribbleFieldManager;

class FieldAtVisibleOff : public engine::Component, public physics::CollisionListener {
  public:
    int id = 0;  // index in the manager's tile list
    engine::Handle<DribbleFieldManager> parentObj;
    engine::Handle<engine::Renderer> render;  // this object's renderer when unset
    float despawnDelay = 0;
    engine::Handle<engine::GameObject> endLineObj;  // decoration, always kept hidden
    bool touchPlayer = false;
    engine::Vec3 backupPosition{0};
    std::vector<engine::Handle<engine::GameObject>> colliderObj;  // trigger lines, index 0 at the far edge
    int stage = 0;
    float lastInvisibleTime = 0;
    float moveDis = 0;  // how far a recycle moves the tile: tile length times tile count
    int colliderCount = 1;
    bool isGoal = false, isStart = false;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnCollisionEnter(const physics::Collision& collision) override;
    void OnCollisionExit(const physics::Collision& collision) override;

    // Makes the trigger lines: thin trigger boxes across the tile, each with a DribbleScoreCounter,
    // hidden until the manager shows one.
    void CreateCollider();
    // Shows or hides every trigger line.
    void SetColliderObjs(bool b);
    // Shows trigger line `index` as a row line (type 0) or the shoot line (type 1).
    void ShowCollider(int index, int type);
    // Back to the start layout: unseen, at `backupPosition`, lines and end line hidden, and untouched
    // unless the ball is resting on it right now (a run restarted before the ball left the first
    // tile would otherwise never see that tile touched, and the ring would lose it); with `isBlock`
    // it then asks for a row as a recycled tile would.
    void FieldReset(bool isBlock);

  private:
    DribbleCameraView::CachedBounds _bounds;
    int _ballContacts = 0;  // the ball's contacts with this tile that have begun and not ended
    // Moves the tile to the front of the ring and asks for its next row.
    void Recycle();
};
