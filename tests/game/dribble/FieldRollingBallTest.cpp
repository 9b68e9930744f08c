// The ball rolling down the course through the physics world: its contacts mark the tiles it ran
// over, and crossing a row line scores.
#include "game/dribble/FieldFixture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace fieldtest {
namespace {

TEST_F(FieldTest, TheRollingBallMarksTheTilesItRunsOverAndScoresTheRowLine) {
    OpenMatchMachine();
    AddPattern("one", 0, {Row({true})});
    MakeField();
    field->CallPattern(3, Tile(3)->transform()->Position());
    ASSERT_EQ(ShownLine(Tile(3)), DribbleScoreCounter::kRowLine);

    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->SetTag("Player");
    ball->transform()->SetPosition(engine::Vec3(0.3f, 0.11f, 0));
    ball->AddComponent<physics::SphereCollider>()->radius = 0.11f;
    auto* body = ball->AddComponent<physics::Rigidbody>();
    for (int i = 0; i < 300; ++i) {  // 5 s at 1.5 units a second: past tile 3's row line at z 6
        body->SetVelocity(engine::Vec3(0, body->Velocity().y, 1.5f));
        Frames(1);
    }
    ASSERT_GT(ball->transform()->Position().z, 7);
    ASSERT_GT(ball->transform()->Position().y, 0.05f);  // still on the course
    for (int i = 0; i <= 3; ++i) EXPECT_TRUE(Tile(i)->touchPlayer) << i;
    EXPECT_FALSE(Tile(5)->touchPlayer);
    EXPECT_EQ(GameData::CurrentStageScore(), 1);
    EXPECT_EQ(GameData::CurrentScore(), 1);
}

}  // namespace
}  // namespace fieldtest
