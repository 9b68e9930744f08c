/*
 * Keeps the floor anchor and the scenery near the camera by moving them in whole periods of
 * moveOffset, and stages the goal and keeper for the final shot. Update works in order: find the
 * scenery, take the camera's anchor and place everything once, then step whenever the camera has
 * drifted more than one period. The scene listener only raises a flag, and the search itself waits
 * for Update.
 */
#include "game/dribble/DribbleFieldRenderer.h"

#include <cmath>

#include "game/core/PrefabProvider.h"
#include "game/freekick/PlayerKeeperControl.h"
#include "game/freekick/SmoothFollowCamAtTarget.h"
#include "game/match/GameData.h"
#include "game/ui/KvTab.h"
#include "platform/engine/ContentLoader.h"

void DribbleFieldRenderer::Awake() {
    _isMoveActive = true;
    // The first renderer to wake keeps the role; OnDestroy gives it up only if this one holds it.
    if (!_instance) _instance.Reset(this);
    FieldTabSelect(GameData::currentGameStyle == KvGameStyle::Vs ? GameData::currentLeagueNum : 0);
}

void DribbleFieldRenderer::OnEnable() {
    for (auto& mark : lineOutMark)
        if (mark) mark->SetActive(false);
    // The scenery comes with a background scene loaded later; look again whenever one comes in.
    _bgSearchDue = true;
    // The callback captures this, so OnDisable has to remove it before the component can go away.
    _sceneListener = engine::Engine::Current().AddSceneLoadedListener(
        [this](engine::Scene&, engine::LoadSceneMode) { _bgSearchDue = true; });
}

void DribbleFieldRenderer::OnDisable() {
    if (_sceneListener) engine::Engine::Current().RemoveSceneLoadedListener(_sceneListener);
    _sceneListener = 0;
}

void DribbleFieldRenderer::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void DribbleFieldRenderer::FindBgAnchor() {
    // Lowered before the search, so a failed one is not repeated every frame but waits for the
    // next scene or ActiveMove.
    _bgSearchDue = false;
    bgAnchor.Reset(engine::Engine::Current().FindWithTag(kBgAnchorTag));
}

void DribbleFieldRenderer::MoveAnchors(float dz) {
    const engine::Vec3 step(0, 0, dz);
    if (anchor) anchor->transform()->Translate(step, engine::Space::World);
    if (bgAnchor && bgAnchor->ActiveInHierarchy())
        bgAnchor->transform()->Translate(step, engine::Space::World);
    // Advances by the same step as the anchors, not to the camera's z, so placements stay on the
    // texture's grid.
    lastOffset += dz;
}

void DribbleFieldRenderer::Update() {
    if (!_isMoveActive) return;
    if (!bgAnchor) {
        if (!_bgSearchDue) return;
        FindBgAnchor();
        if (!bgAnchor) return;
    }
    if (!camAnchor) {
        SmoothFollowCamAtTarget* cam = SmoothFollowCamAtTarget::Instance();
        if (!cam || !cam->anchor) return;
        camAnchor = cam->anchor;
        // With the camera anchor at z 10, the floor goes to 10.117 and the scenery to -26.829;
        // steps are then counted from 10.
        const float z = camAnchor->transform()->Position().z;
        if (anchor) anchor->transform()->SetPosition(engine::Vec3(0, kAnchorHeight, z + kAnchorLead));
        const float floorZ = anchor ? anchor->transform()->Position().z : z + kAnchorLead;
        bgAnchor->transform()->SetPosition(engine::Vec3(0, 0, floorZ - kBgBehind));
        lastOffset = z;
    }
    // Also keeps the division below away from zero.
    if (moveOffset <= 0) return;
    // Whole texture periods until the camera is within one period of the last placement: the same
    // as stepping one period at a time, in one move however far the camera jumped.
    const float gap = camAnchor->transform()->Position().z - lastOffset;
    if (std::abs(gap) <= moveOffset) return;
    // A gap of 3.0 with period 1.28 gives ceil(2.34) - 1 = 2 steps, a move of 2.56 that leaves
    // 0.44. An exact 2.56 gives one step and leaves 1.28, which the test above accepts. copysign
    // handles a camera moving backwards.
    const float steps = std::ceil(std::abs(gap) / moveOffset) - 1;
    if (steps > 0) MoveAnchors(std::copysign(steps * moveOffset, gap));
}

void DribbleFieldRenderer::EnableLineOutMark(int num) {
    if (num < 0 || num >= static_cast<int>(lineOutMark.size())) return;
    if (engine::GameObject* mark = lineOutMark[static_cast<size_t>(num)].Get()) mark->SetActive(true);
}

void DribbleFieldRenderer::FieldTabSelect(int num) {
    KvTab* tab = fieldTab.Get();
    if (!tab) return;
    const int count = tab->GetTabLength();
    if (count <= 0) return;
    // The remainder of a negative number is negative in C++, hence the added count: -1 with 4
    // skins gives 3.
    tab->TabSelect(((num % count) + count) % count);
}

void DribbleFieldRenderer::ActiveMove() {
    _isMoveActive = true;
    if (!bgAnchor) _bgSearchDue = true;
}

void DribbleFieldRenderer::DeactiveMove() {
    _isMoveActive = false;
}

void DribbleFieldRenderer::ClearGoal() {
    if (!goalObj) return;
    engine::Transform* goal = goalObj->transform();
    engine::Engine& e = engine::Engine::Current();
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
    // once.
    for (int i = goal->ChildCount() - 1; i >= 0; --i) e.Destroy(goal->GetChild(i)->gameObject());
}

void DribbleFieldRenderer::SetVisibleStadium(bool b) {
    if (keeperObj) GameData::keeperObj.Reset(keeperObj.Get());
    if (goalObj) goalObj->SetActive(b);
    if (keeperObj) keeperObj->SetActive(b);
    if (!bgAnchor) FindBgAnchor();
    if (bgAnchor) {
        bgAnchor->SetActive(b);
        // MoveAnchors skips inactive scenery, so it may have fallen behind while hidden and is
        // lined up with the floor anchor again.
        if (anchor)
            bgAnchor->transform()->SetPosition(
                engine::Vec3(0, 0, anchor->transform()->Position().z - kBgBehind));
    }
    // A goal left from an earlier show goes first, so the stadium never holds two.
    ClearGoal();
    if (!b) return;
    if (goalObj)
        if (PrefabProvider* prefabs = PrefabProvider::Instance())
            if (auto templ = prefabs->GetPrefabObject(kGoalTemplate)) {
                engine::Transform* parent = goalObj->transform();
                engine::GameObject* goal = engine::Content::Instantiate(*templ, parent);
                // The parent's world pose replaces whatever pose the template brought along.
                goal->transform()->SetPosition(parent->Position());
                goal->transform()->SetRotation(parent->Rotation());
            }
    if (keeperObj)
        if (auto* keeper = keeperObj->GetComponentInChildren<PlayerKeeperControl>(true))
            keeper->SetKeeperDirbblePosition();
}
