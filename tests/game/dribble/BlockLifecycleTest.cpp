// Blocks: back to their pool once the camera has passed them, their skin and hit flash, and the
// block that slides from side to side.
#include "game/dribble/BlockAtVisibleOff.h"
#include "game/dribble/BlockMatChange.h"
#include "game/dribble/FieldFixture.h"
#include "game/dribble/PingpongBlockAnim.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/MeshRenderer.h"

namespace fieldtest {
namespace {

using engine::GameObject;
using engine::Vec3;

// Works with the fixture's block templates, whose despawnDelay is 0.3 s, so at 0.1 s a frame a
// block must stay unseen for several frames before it is returned.
class BlockTest : public FieldTest {
  protected:
    static constexpr float kDt = 0.1f;
    GameObject* SpawnBlock(float z) { return field->MakeBlock(0, Vec3(0, 0, z), 0, 0, 1, 1); }
    static pool::SpawnPool& Pool() { return *pool::PoolManager::Pools().Find("block"); }
};

TEST_F(BlockTest, ABlockGoesBackToItsPoolOnceSeenAndThenOutOfViewLongEnough) {
    MakeField();
    LookAt(0);
    GameObject* passed = SpawnBlock(0);
    GameObject* ahead = SpawnBlock(40);  // never seen
    GameObject* back = SpawnBlock(1);
    Frames(1, kDt);
    EXPECT_EQ(passed->GetComponent<BlockAtVisibleOff>()->stage, 1);
    EXPECT_EQ(ahead->GetComponent<BlockAtVisibleOff>()->stage, 0);

    // The camera now sees z 7 to 13, which leaves out both blocks it has seen. `ahead` at z 40 is
    // out of view too, but it stays in stage 0 because the countdown needs a first sighting.
    LookAt(10);
    Frames(2, kDt);  // out of view for 0.1 s
    EXPECT_EQ(passed->GetComponent<BlockAtVisibleOff>()->stage, 2);
    LookAt(4);  // `back` (at z 1) is in view again, `passed` (at z 0, 0.3 across) is not
    Frames(1, kDt);
    EXPECT_EQ(back->GetComponent<BlockAtVisibleOff>()->stage, 1);
    // `passed` has now been out of view for 0.1 + 3 * 0.1 = 0.4 s, beyond the 0.3 s delay. `back`
    // was seen again in between, which put it back to stage 1 and ended its countdown.
    Frames(2, kDt);
    EXPECT_FALSE(passed->ActiveSelf());
    EXPECT_FALSE(Pool().IsSpawned(passed));
    EXPECT_TRUE(Pool().IsSpawned(back));
    EXPECT_TRUE(Pool().IsSpawned(ahead));
    // The state is cleared on return, not on the next spawn; a leftover stage 2 or an old time
    // could send the reused block straight back.
    EXPECT_EQ(passed->GetComponent<BlockAtVisibleOff>()->stage, 0);
    EXPECT_EQ(passed->GetComponent<BlockAtVisibleOff>()->lastInvisibleTime, 0);

    // The next block of that kind reuses the returned one, starting unseen.
    GameObject* next = SpawnBlock(20);
    EXPECT_EQ(next, passed);
    EXPECT_EQ(next->GetComponent<BlockAtVisibleOff>()->stage, 0);
    EXPECT_NEAR(next->transform()->Position().z, 20, 1e-5f);
}

// Puts one block together by hand, without pool or template, with three skins and a flash material
// that are told apart by name.
class BlockLooksTest : public FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        block = GameObject::Create("block");
        // The block stays inactive until a test switches it on, because the skin is chosen on
        // activation and needs the materials and the GameData values in place by then.
        block->SetActive(false);
        render = block->AddComponent<engine::MeshRenderer>();
        looks = block->AddComponent<BlockMatChange>();
        for (const char* name : {"skin0", "skin1", "skin2"}) {
            looks->mat.push_back(std::make_shared<engine::Material>());
            looks->mat.back()->SetName(name);
        }
        looks->animMat = std::make_shared<engine::Material>();
        looks->animMat->SetName("flash");
        // Flash on for 0.2 s, off for 0.2 s, on again until the last key at 0.6 s.
        for (auto [time, value] :
             {std::pair{0.f, 1.f}, {0.2f, 1.f}, {0.2f, 0.f}, {0.4f, 0.f}, {0.4f, 1.f}, {0.6f, 1.f}})
            looks->matAnimCurve.AddKey(time, value);
    }
    std::string Shown() const { return render->sharedMaterial() ? render->sharedMaterial()->Name() : ""; }
    GameObject* block = nullptr;
    engine::MeshRenderer* render = nullptr;
    BlockMatChange* looks = nullptr;
};

TEST_F(BlockLooksTest, TheSkinFollowsTheStageOrInVersusTheLeague) {
    struct Case {
        KvGameStyle style;
        int stage, league;
        const char* skin;
    };
    // The number wraps round the three skins: stage 4 gives 4 % 3 = 1. In the versus row league 4
    // also gives 1, while stage 2 would have given skin2, so the row shows which of the two is
    // used. The first row does the same for the stage, as league 2 is ignored there.
    const Case cases[] = {{KvGameStyle::Single, 0, 2, "skin0"},
                          {KvGameStyle::Single, 4, 0, "skin1"},
                          {KvGameStyle::Mission, 2, 1, "skin2"},
                          {KvGameStyle::Vs, 2, 4, "skin1"}};
    for (const Case& c : cases) {
        GameData::currentGameStyle = c.style;
        GameData::SetCurrentStageNum(c.stage);
        GameData::currentLeagueNum = c.league;
        block->SetActive(true);
        EXPECT_EQ(Shown(), c.skin);
        block->SetActive(false);
    }
}

TEST_F(BlockLooksTest, AHitFlashesWhileTheCurveIsHighAndThenRestoresTheSkin) {
    GameData::SetCurrentStageNum(1);
    block->SetActive(true);
    Frames(1, 0.05f);
    // The length is the time of the curve's last key.
    EXPECT_FLOAT_EQ(looks->_animlength, 0.6f);
    // The samples fall at 0.05, 0.15, 0.25 and so on up to 0.65 s. The last one is past the 0.6 s
    // length, so the skin is back although the curve ends on a high value.
    looks->StartMatAnim();
    // Sampled every 0.1 s, half-way between the curve's steps.
    const std::pair<int, const char*> frames[] = {{1, "flash"}, {2, "flash"}, {2, "skin1"}, {2, "skin1"},
                                                  {2, "flash"}, {2, "flash"}, {2, "skin1"}};
    float t = 0;
    for (auto [n, expected] : frames) {
        Frames(n, 0.05f);
        t += 0.05f * static_cast<float>(n);
        EXPECT_EQ(Shown(), expected) << "at " << t;
    }
    EXPECT_FALSE(looks->IsFlashing());
    Frames(5, 0.05f);
    EXPECT_EQ(Shown(), "skin1");

    // A block taken again from the pool starts unflashed.
    looks->StartMatAnim();
    Frames(1, 0.05f);
    // Switched off 0.05 s into the flash, where the curve is still high, so the flash material
    // would stay on if activation did not reset it.
    block->SetActive(false);
    block->SetActive(true);
    EXPECT_FALSE(looks->IsFlashing());
    EXPECT_EQ(Shown(), "skin1");
}

class PingpongTest : public FieldTest {
  protected:
    // Builds the slider inactive so that target, speed and direction are set before the component
    // wakes. The root stands away from the origin and the child starts off centre at x 0.3, which
    // shows that the movement is local to the root and begins from local zero.
    PingpongBlockAnim* MakeSlider(bool firstRight, bool withBody) {
        GameObject* root = GameObject::Create("slider");
        root->SetActive(false);
        root->transform()->SetPosition(Vec3(2, 0, 5));
        GameObject* child = GameObject::Create("mover");
        child->transform()->SetParent(root->transform(), false);
        child->transform()->SetLocalPosition(Vec3(0.3f, 0, 0));
        if (withBody) {
            auto* body = child->AddComponent<physics::Rigidbody>();
            body->useGravity = false;
            body->isKinematic = false;
        }
        auto* anim = root->AddComponent<PingpongBlockAnim>();
        anim->target.Reset(child);
        anim->speed = 2;
        anim->isFirstRight = firstRight;
        root->SetActive(true);
        return anim;
    }
};

TEST_F(PingpongTest, TheBlockTurnsRoundAtItsRange) {
    for (bool withBody : {false, true}) {
        SCOPED_TRACE(withBody ? "rigid body" : "plain transform");
        PingpongBlockAnim* anim = MakeSlider(/*firstRight=*/false, withBody);
        engine::Transform* mover = anim->target->transform();
        EXPECT_EQ(anim->dir, -1);
        EXPECT_EQ(mover->LocalPosition(), Vec3(0));
        // The body is picked up from the target when there is one; without it the transform is
        // moved directly. Both ways have to give the same path.
        EXPECT_EQ(anim->rd.Get() != nullptr, withBody);

        std::vector<int> turns;
        float lowest = 0, highest = 0;
        int lastDir = anim->dir;
        for (int i = 0; i < 150; ++i) {  // 3 s at 0.02 s a step: about five crossings of 1.152
            Frames(1, 0.02f);
            const float x = mover->LocalPosition().x;
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
            if (anim->dir != lastDir) turns.push_back(anim->dir);
            lastDir = anim->dir;
        }
        // One step covers 2 * 0.02 = 0.04 units. The block may overshoot its range of 0.576 by two
        // steps, to 0.656, and must come within 0.09 of each end.
        EXPECT_GE(lowest, -0.576f - 2 * 0.02f * 2);
        EXPECT_LE(highest, 0.576f + 2 * 0.02f * 2);
        EXPECT_NEAR(lowest, -0.576f, 0.09f);
        EXPECT_NEAR(highest, 0.576f, 0.09f);
        // 3 s at speed 2 is 6 units. The first turn comes after 0.576 and the others 1.152 apart,
        // so about five are expected and four leave room for overshoot.
        ASSERT_GE(turns.size(), 4u);
        // The slider set off with dir -1, so its first turn is to 1 and the signs alternate from
        // there.
        for (size_t k = 0; k < turns.size(); ++k) EXPECT_EQ(turns[k], k % 2 == 0 ? 1 : -1);
        // Stops this slider before the next round makes another one at the same place.
        anim->gameObject()->SetActive(false);
    }
}

TEST_F(PingpongTest, TheFirstMoveFollowsIsFirstRight) {
    PingpongBlockAnim* anim = MakeSlider(/*firstRight=*/true, /*withBody=*/false);
    EXPECT_EQ(anim->dir, 1);
    Frames(1, 0.02f);
    EXPECT_GT(anim->target->transform()->LocalPosition().x, 0);
}

}  // namespace
}  // namespace fieldtest
