#pragma once
// A started run (start flag passed) with the free-kick screens registered and a fresh match state;
// Text() makes a UI text on its own object.
#include <string>

#include "game/freekick/FreekickHud.h"
#include "game/match/GameData.h"
#include "game/persistence/StartFlag.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace hudtest {

class HudTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterFreekickHudTypes();
        GameData::ResetAll();
        StartFlag::Clear();
        engine::GameObject::Create("StartFlag")->AddComponent<StartFlag>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        GameData::ResetAll();
        StartFlag::Clear();
    }

    static engine::ui::Text* Text(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::ui::Text>();
    }
    // A component on an inactive object, wired by `wire` and then shown.
    template <class T, class F>
    static T* Shown(const std::string& name, F&& wire) {
        auto* obj = engine::GameObject::Create(name);
        obj->SetActive(false);
        T* c = obj->AddComponent<T>();
        wire(*c);
        obj->SetActive(true);
        return c;
    }
};

}  // namespace hudtest
