#pragma once
// Moves or turns one object to one of several authored poses: a cursor over a list of slots, a
// needle over a dial. Select(n, true) glides, Select(n, false) jumps.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseField.h"

class KvSelect : public engine::Component {
  public:
    int firstSelect = 0;
    bool dontInit = true;
    int selectLength = 0;
    int currentSelect = 0;

    void Select(int num, bool isAnimation);

    virtual int GetSelectLength() { return 0; }
    virtual void ActivateSelect(int num) { (void)num; }
    virtual void ActivateSelectImmediatley(int num) { ActivateSelect(num); }

    void Awake() override;
    void OnEnable() override;
};

// Places `target` at posSelect[n]; a number outside the poses hides it.
class KvSelectPosition : public KvSelect {
  public:
    engine::Handle<engine::GameObject> target;
    std::vector<engine::Handle<engine::GameObject>> posSelect;
    bool isLocal = true;
    float animTime = 0;
    tween::Ease easeType = tween::Ease::OutQuad;

    int GetSelectLength() override { return static_cast<int>(posSelect.size()); }
    // A hidden target appears at the pose at once; a shown one glides there.
    void ActivateSelect(int num) override;
    void ActivateSelectImmediatley(int num) override;

  private:
    engine::GameObject* Pose(int num) const;
    void Place(engine::GameObject* pose);
};

// Turns `target` to rotSelect[n]'s rotation; numbers outside the poses leave it where it is.
class KvSelectRotate : public KvSelect {
  public:
    engine::Handle<engine::GameObject> target;
    std::vector<engine::Handle<engine::GameObject>> rotSelect;
    bool isLocal = true;
    float animTime = 0;
    tween::Ease easeType = tween::Ease::OutQuad;

    int GetSelectLength() override { return static_cast<int>(rotSelect.size()); }
    void ActivateSelect(int num) override;
    void ActivateSelectImmediatley(int num) override;

  private:
    engine::GameObject* Pose(int num) const;
};
