#pragma once
// The dressing of the dribble course: the field skin, the floor-texture anchor that follows the
// camera in whole texture periods (so the endless floor looks continuous), the background scenery,
// the goal and keeper shown for the final shot, and the marks where the ball left the course.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class KvTab;

class DribbleFieldRenderer : public engine::Component {
  public:
    static DribbleFieldRenderer* Instance() { return _instance.Get(); }

    static constexpr const char* kBgAnchorTag = "BgAnchor";
    static constexpr const char* kGoalTemplate = "goal-1";
    static constexpr float kAnchorHeight = 0.001f;  // just above the tiles
    static constexpr float kAnchorLead = 0.117f;    // floor anchor ahead of the camera anchor
    static constexpr float kBgBehind = 36.946f;     // scenery placed this far from the floor anchor

    engine::Handle<engine::GameObject> anchor;     // the floor-texture anchor
    float moveOffset = 1.28f;                      // one period of the floor texture
    engine::Handle<KvTab> fieldTab;                // one face per field skin
    float lastOffset = 0;                          // camera-anchor z at the last placement
    engine::Handle<engine::GameObject> camAnchor;  // the follow camera's anchor, taken on first use
    engine::Handle<engine::GameObject> bgAnchor;   // the scenery, found by tag
    engine::Handle<engine::GameObject> goalObj;
    engine::Handle<engine::GameObject> keeperObj;
    bool _isMoveActive = true;
    std::vector<engine::Handle<engine::GameObject>> lineOutMark;  // 0 left side, 1 right side

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void EnableLineOutMark(int num);
    // Skin `num`, wrapped around the number of skins.
    void FieldTabSelect(int num);
    void ActiveMove();
    void DeactiveMove();
    // Shows or hides the goal, the keeper and the scenery for the final shot. Showing builds a fresh
    // goal under goalObj and puts the keeper in it; hiding removes the goal again.
    void SetVisibleStadium(bool b);

  private:
    void FindBgAnchor();
    void ClearGoal();
    void MoveAnchors(float dz);

    bool _bgSearchDue = true;  // a scene came in since the scenery was last looked for
    engine::HookId _sceneListener = 0;
    static inline engine::Handle<DribbleFieldRenderer> _instance;
};
