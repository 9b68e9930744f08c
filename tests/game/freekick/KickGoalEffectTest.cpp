/*
 * Sets off a GoalEffect over seven light objects and a marker, parented to a goal at z 52.6, and
 * checks what is showing after each goal. PopGoalEffect receives the scored area, which picks the
 * light, and the crossing point, which places the marker. The lights share one material, so the
 * tint can be read from it whichever light is lit. The fade needs frames to run, while the
 * switching is checked straight after the call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/freekick/GoalEffect.h"
#include "game/freekick/KickTypes.h"
#include "game/match/GameData.h"
#include "platform/scene/Material.h"
#include "platform/scene/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

class KickGoalEffectTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterKickTypes();
        engine->BeginBatch();
        goal = GameObject::Create("goal");
        goal->transform()->SetPosition(Vec3(0, 0, 52.6f));
        effect = GameObject::Create("goalEffect")->AddComponent<GoalEffect>();
        material = std::make_shared<engine::Material>();
        for (int i = 0; i < 7; ++i) {
            GameObject* light = GameObject::Create("light" + std::to_string(i));
            light->transform()->SetParent(goal->transform());
            light->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
            effect->goalAreaObj.emplace_back(light);
        }
        marker = GameObject::Create("marker");
        marker->transform()->SetParent(goal->transform());
        effect->goalPosEffect.Reset(marker);
        effect->goalEffectColor = engine::AnimationCurve::Linear(0, 0, 1, 1);
        effect->startColor = Color(1, 0, 0, 1);
        effect->endColor = Color(0, 0, 1, 0);
        engine->EndBatch();
    }
    // The enum value is the index into goalAreaObj, so this works just for areas whose value is 0
    // to 6 and relies on the lights being added in enum order.
    bool Lit(GoalArea a) const { return effect->goalAreaObj[static_cast<size_t>(a)]->ActiveSelf(); }

    GameObject *goal, *marker;
    GoalEffect* effect;
    std::shared_ptr<engine::Material> material;
};

TEST_F(KickGoalEffectTest, LightsTheScoredAreaAndMarksTheCrossingOnTheLine) {
    EXPECT_FALSE(marker->ActiveSelf()) << "nothing shows before the first goal";
    EXPECT_FALSE(Lit(GoalArea::Left));

    // The ball is 0.7 behind the goal's z of 52.6. The marker keeps x at -3.4, but its z relative
    // to the goal must come out as 0.
    effect->PopGoalEffect(GoalArea::Left, Vec3(-3.4f, 1, 53.3f));
    EXPECT_TRUE(Lit(GoalArea::Left));
    EXPECT_FALSE(Lit(GoalArea::Right));
    EXPECT_TRUE(marker->ActiveSelf());
    EXPECT_NEAR(marker->transform()->Position().x, -3.4f, 1e-4f);
    EXPECT_NEAR(marker->transform()->LocalPosition().z, 0, 1e-4f) << "drawn on the goal line";

    // A target hit shows the point only; the previous light goes out.
    effect->PopGoalEffect(GoalArea::NoHit, Vec3(0.5f, 1, 52.8f));
    EXPECT_FALSE(Lit(GoalArea::Left));
    EXPECT_TRUE(marker->ActiveSelf());
    // No point: no marker.
    effect->PopGoalEffect(GoalArea::Top, Vec3(0));
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_TRUE(Lit(GoalArea::Top));
}

TEST_F(KickGoalEffectTest, LightFadesAlongTheCurveThenGoesOut) {
    effect->PopGoalEffect(GoalArea::Right, Vec3(0));
    // Two frames of 0.25 s reach 0.5 on the linear curve, halfway from red to blue, so both
    // channels read 0.5. The three frames further down bring the total to 1.25 s, past the last
    // key at 1.
    Frames(2, 0.25f);
    const Color mid = material->GetColor("_TintColor");
    EXPECT_NEAR(mid.r, 0.5f, 0.02f);
    EXPECT_NEAR(mid.b, 0.5f, 0.02f);
    EXPECT_TRUE(Lit(GoalArea::Right));
    Frames(3, 0.25f);
    EXPECT_FALSE(Lit(GoalArea::Right)) << "out after the curve's last key";
}

}  // namespace
