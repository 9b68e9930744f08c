#include <gtest/gtest.h>

#include "game/persistence/StartFlag.h"
#include "support/EngineFixture.h"

namespace {

class StartFlagTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartFlag::Clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        StartFlag::Clear();
    }
};

TEST_F(StartFlagTest, FirstFlagSetsItAndAQuitClearsIt) {
    EXPECT_FALSE(StartFlag::isStart());
    engine::GameObject::Create("StartFlag")->AddComponent<StartFlag>();
    EXPECT_TRUE(StartFlag::isStart());
    Frames(2);
    EXPECT_TRUE(StartFlag::isStart());
    engine->Quit();
    EXPECT_FALSE(StartFlag::isStart());
}

TEST_F(StartFlagTest, ASecondFlagRemovesItsOwnObjectAndKeepsTheFlag) {
    auto* first = engine::GameObject::Create("First");
    first->AddComponent<StartFlag>();
    // The start scene loaded again during play: its flag's object goes at the end of the frame.
    engine->AddHook(engine::Phase::Update, [] {
        static bool made = false;
        if (made) return;
        made = true;
        engine::GameObject::Create("Second")->AddComponent<StartFlag>();
    });
    Frames(1);
    EXPECT_EQ(engine->Find("Second"), nullptr);
    EXPECT_EQ(engine->Find("First"), first);
    EXPECT_TRUE(StartFlag::isStart());
    // Only the flag that set it clears it at quit; the removed copy has no say.
    engine->Quit();
    EXPECT_FALSE(StartFlag::isStart());
}

}  // namespace
