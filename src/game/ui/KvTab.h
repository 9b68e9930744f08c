#pragma once
// The switch almost every screen changes its look through: N faces of which one (or none) is
// active. Screens call TabSelect with a state number and the tab decides what "active" looks like:
// one object shown among several, recoloured images or texts, swapped sprites, scales, or a marker
// moved next to the chosen face. -1 (or any number outside the faces) means "none active".
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

enum class StartType { DontInit = 0, InitWithOnEnable = 1, InitWithAwake = 2 };

namespace engine {
template <>
struct EnumNames<StartType> {
    static const std::vector<std::pair<std::string, StartType>>* Get();
};
}  // namespace engine

class KvTab : public engine::Component {
  public:
    int firstTabs = 0;
    StartType startType = StartType::DontInit;
    int currentTabs = 0;  // -2 after TabAllActive
    int tabLength = 0;

    // Every face inactive except `num`; a number outside the faces leaves all of them inactive.
    void TabSelect(int num);
    void TabAllActive();
    int GetCurrentTab() const { return currentTabs; }

    virtual int GetTabLength() { return 0; }
    virtual engine::GameObject* GetCurrentTabObject() { return nullptr; }
    virtual void OutOfRange() {}
    virtual void ActivateEntity(int num) { (void)num; }
    virtual void DeactivateEntity(int num) { (void)num; }

    void Awake() override;
    void OnEnable() override;
};

// Shows tabs[n], hides the others.
class KvTabSelect : public KvTab {
  public:
    std::vector<engine::Handle<engine::GameObject>> tabs;

    int GetTabLength() override { return static_cast<int>(tabs.size()); }
    engine::GameObject* GetCurrentTabObject() override;
    void ActivateEntity(int num) override;
    void DeactivateEntity(int num) override;
};

// Colours the chosen image with activeColor, the others with deactieColor.
class KvTabColorSelect : public KvTab {
  public:
    std::vector<engine::Handle<engine::ui::Image>> tabs;
    engine::Color activeColor = engine::Color::White();
    engine::Color deactieColor = engine::Color::White();

    int GetTabLength() override { return static_cast<int>(tabs.size()); }
    void ActivateEntity(int num) override;
    void DeactivateEntity(int num) override;
};

// The same for texts.
class KvTabTextColorSelect : public KvTab {
  public:
    std::vector<engine::Handle<engine::ui::Text>> tabs;
    engine::Color activeColor = engine::Color::White();
    engine::Color deactieColor = engine::Color::White();

    int GetTabLength() override { return static_cast<int>(tabs.size()); }
    void ActivateEntity(int num) override;
    void DeactivateEntity(int num) override;
};

// Gives the chosen image activeSprite, the others deactieSprite.
class KvTabImageSelect : public KvTab {
  public:
    std::vector<engine::Handle<engine::ui::Image>> tabs;
    std::string activeSprite;
    std::string deactieSprite;

    int GetTabLength() override { return static_cast<int>(tabs.size()); }
    void ActivateEntity(int num) override;
    void DeactivateEntity(int num) override;
};

// One image showing the sprite of the chosen face, optionally sized to it.
class KvTabImageAssign : public KvTab {
  public:
    std::vector<std::string> tabs;  // sprite names
    engine::Handle<engine::ui::Image> targetImage;
    bool makeNativeSize = false;

    int GetTabLength() override { return static_cast<int>(tabs.size()); }
    void ActivateEntity(int num) override;
};

// One picture showing the sprite of the chosen face.
class KvTabSpriteSelect : public KvTab {
  public:
    std::vector<std::string> tabs;  // sprite names
    engine::Handle<engine::ui::Image> targetSprite;

    int GetTabLength() override { return static_cast<int>(tabs.size()); }
    void ActivateEntity(int num) override;
};

// The chosen object at activateScle, the others at deactivateScale; a short sine glide when animated.
class KvTabScaleSelect : public KvTab {
  public:
    std::vector<engine::Handle<engine::GameObject>> tabs;
    engine::Vec3 activateScle{1};
    engine::Vec3 deactivateScale{1};
    bool animateSelect = false;

    int GetTabLength() override { return static_cast<int>(tabs.size()); }
    void ActivateEntity(int num) override;
    void DeactivateEntity(int num) override;

  private:
    void ScaleTo(int num, const engine::Vec3& scale);
};

// A marker placed on the chosen face (plus an offset) and hidden when none is chosen.
class KvTabPosSelect : public KvTab {
  public:
    std::vector<engine::Handle<engine::GameObject>> tabs;
    engine::Handle<engine::GameObject> selectObj;
    engine::Vec3 posOffset{0};
    bool animateSelect = false;
    bool isWorldCood = false;

    int GetTabLength() override { return static_cast<int>(tabs.size()); }
    void OutOfRange() override;
    void ActivateEntity(int num) override;
};

// Several tabs switched together to the same face.
class KvTabGroupSelect : public engine::Component {
  public:
    std::vector<engine::Handle<KvTab>> tabGroup;
    StartType startType = StartType::DontInit;
    int firstTabs = 0;

    void TabSelect(int num);

    void Awake() override;
    void OnEnable() override;
};

// The glide time of animated scale and marker tabs.
inline constexpr float kTabAnimTime = 0.1f;
