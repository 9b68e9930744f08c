#pragma once
// Turns the engine's pointer input into UI events each frame: for the mouse and for every touch it
// finds the top-most raycast target, and sends enter/exit, down/up, click and drag events to the
// objects that handle them. While enabled it also answers the input's "is the pointer over UI".
#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"

namespace engine::ui {

class EventSystem : public Component {
  public:
    int dragThreshold = 10;  // pixels a press must travel before it drags

    // The enabled event system (the first one enabled), or null.
    static EventSystem* Current();
    bool IsPointerOverUI(Vec2 screen) const;
    // What a pointer (-1 the mouse, else a finger id) is pressing or dragging now, or null.
    GameObject* PressedObject(int pointerId) const;
    GameObject* DraggedObject(int pointerId) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct Pointer {
        Handle<GameObject> press, drag;
        Handle<GameObject>
            click;  // what a release here would click; a press handler below it does not steal it
        std::vector<Handle<GameObject>> hovered;  // the hit object and its parents
        Vec2 position{0}, pressPosition{0};
        bool down = false, dragging = false, clickable = false;
    };

    void Process(int id, Pointer& p, Vec2 position, bool pressed, bool released, bool canceled);
    void Hover(Pointer& p, GameObject* hit, PointerEventData& data);
    void Press(Pointer& p, GameObject* hit, PointerEventData& data);
    void Move(Pointer& p, PointerEventData& data);
    void Release(Pointer& p, GameObject* hit, PointerEventData& data, bool canceled);
    PointerEventData Data(int id, const Pointer& p, Vec2 position, GameObject* hit) const;
    void CancelAll();
    void ProcessInput();

    std::map<int, Pointer> _pointers;
    bool _inUpdate = false, _cancelAfterUpdate = false;
};

}  // namespace engine::ui
