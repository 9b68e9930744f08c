// The wall: how many defenders for the kicks taken, where they stand, the shared uniform, and the
// staggered jump after the kick.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "KeeperFixture.h"
#include "game/freekick/DefenseManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/scene/AnimationTypes.h"
#include "platform/scene/SceneTypes.h"
#include "support/TempDir.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Runs a real DefenseManager through the frame loop and checks the wall it builds. The fixture
// writes a small animator and a defender template into a temporary content folder, so the
// defenders come from known data and hang under the anchor object. A test gives SetDefense the
// ball position and the number of kicks taken, steps frames, and then reads the manager's lists,
// the anchor's children and the animator states. One manager lives through a whole test, so walls
// set one after another share its defenders and its uniform.
class DefenseManagerTest : public keepertest::KeeperTest {
  protected:
    // The scene and animation types are registered before anything is built, because the template
    // names its component by type. The current content folder is remembered before it is replaced,
    // so that TearDown can put it back.
    void SetUp() override {
        KeeperTest::SetUp();
        engine::RegisterSceneTypes();
        engine::RegisterAnimationTypes();
        _previousDir = engine::Resources::ContentDir();
        engine::Resources::SetContentDir(_content.Path());
        // Without this, a resource loaded earlier under the same path could be served instead of
        // the files written below.
        engine::Resources::ClearCache();
        // The guard state has no transition out and idle leaves only on guardTrigger. A defender
        // who has jumped therefore stays in guard, which lets the tests read afterwards who has
        // jumped, and only a reset can bring him back to idle.
        _content.Write("anim/defender.json", R"({
            "parameters": [{"name": "guardTrigger", "type": "trigger"}, {"name": "height", "type": "float"}],
            "states": [{"name": "idle", "length": 1, "loop": true,
                        "transitions": [{"to": "guard", "conditions": [{"parameter": "guardTrigger"}]}]},
                       {"name": "guard", "length": 1}]})");
        _content.Write("templates/defender.json",
                       R"({"name": "defender", "components": [{"type": "Animator", "controller": "anim/defender"}]})");

        anchor = GameObject::Create("wall");
        GameObject* go = GameObject::Create("defense");
        wall = go->AddComponent<DefenseManager>();
        wall->defenseAnchor.Reset(anchor);
        wall->defensePrefab.path = "templates/defender";
        // kicks taken -> defenders: 0.9 after the first, 2.9 after the second, then 3 and 5
        for (auto [kicks, value] : {std::pair{1.f, 0.9f}, {2.f, 2.9f}, {3.f, 3.f}, {4.f, 5.f}})
            wall->defenseNumCurve.AddKey(kicks, value);
        // The frame runs only after the anchor, template and curve are in place, so that work the
        // manager does in its first frame finds them.
        Frames(1, 0.02f);
    }
    // The base fixture is torn down first; then the saved folder returns and the cache is emptied,
    // so nothing from the temporary folder reaches a later test.
    void TearDown() override {
        KeeperTest::TearDown();
        engine::Resources::SetContentDir(_previousDir);
        engine::Resources::ClearCache();
    }
    // The result keeps the wall's order, so index i here is the defender at _defenseObjs[i]. The
    // pointers are raw and hold only as long as those defenders exist.
    std::vector<engine::Animator*> Animators() const {
        std::vector<engine::Animator*> out;
        for (const auto& d : wall->_defenseObjs) out.push_back(d->GetComponent<engine::Animator>());
        return out;
    }

    testsupport::TempDir _content;
    std::string _previousDir;
    GameObject* anchor = nullptr;
    DefenseManager* wall = nullptr;
};

TEST_F(DefenseManagerTest, WallSizeIsTheWholePartOfTheCurve) {
    // The order of the cases matters. One kick gives 0.9, cut to 0, and two give 2.9, cut to 2, so
    // rounding would fail both. The wall then grows to 5, shrinks to 3, reads 5 again for 9 kicks
    // (past the last key at 4), and ends empty.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 2}, {4, 5}, {3, 3}, {9, 5}, {1, 0}};
    // The largest wall so far. After the case with 5 defenders it stays at 5, so for 3 kicks the
    // anchor must still have 5 children, of whom only 3 are active.
    int made = 0;
    for (auto [kicks, defenders] : cases) {
        wall->SetDefense(Vec3(0, 0, 30), kicks);
        Frames(1, 0.02f);
        EXPECT_EQ(wall->_defenseNum, defenders) << kicks << " kicks";
        EXPECT_EQ(static_cast<int>(wall->_defenseObjs.size()), defenders);
        made = std::max(made, defenders);
        int standing = 0;
        for (engine::Transform* child : anchor->transform()->Children()) standing += child->gameObject()->ActiveSelf();
        EXPECT_EQ(standing, defenders) << kicks << " kicks: only this wall stands";
        EXPECT_EQ(anchor->transform()->ChildCount(), made) << "defenders are made only as the wall grows";
    }
}

TEST_F(DefenseManagerTest, TheNextWallTakesTheDefendersBackStartingAfresh) {
    wall->SetDefense(Vec3(0, 0, 30), 3);
    std::vector<GameObject*> first;
    for (const auto& d : wall->_defenseObjs) first.push_back(d.Get());
    wall->JumpDefense();
    // Half a second in all, longer than the longest jump delay of 0.4 s, so every defender has
    // reached guard before the wall is set again.
    Frames(50, 0.01f);
    for (engine::Animator* a : Animators()) ASSERT_TRUE(a->GetCurrentStateInfo().IsName("guard"));

    // The kick count stays at 3, so the second wall needs exactly the same number of defenders and
    // can be compared with the first one by one.
    wall->SetDefense(Vec3(2, 0, 25), 3);
    Frames(1, 0.01f);
    std::vector<GameObject*> second;
    for (const auto& d : wall->_defenseObjs) second.push_back(d.Get());
    EXPECT_EQ(second, first) << "the same defenders";
    for (engine::Animator* a : Animators()) {
        EXPECT_TRUE(a->GetCurrentStateInfo().IsName("idle")) << "back in the animator's first state";
        // A trigger left set would send the defender from idle to guard in the new wall without
        // any jump being asked for.
        EXPECT_FALSE(a->GetBool("guardTrigger"));
    }
    for (GameObject* d : second) EXPECT_EQ(d->transform()->LocalRotation(), engine::Quat(1, 0, 0, 0));
}

TEST_F(DefenseManagerTest, NoWallMeansNoJump) {
    // One kick reads 0.9 on the curve, which makes a wall of no defenders, so the jump call has
    // nobody to draw a delay for.
    wall->SetDefense(Vec3(0, 0, 30), 1);
    wall->JumpDefense();
    EXPECT_FALSE(wall->_isJumpTime);
    EXPECT_TRUE(wall->_defenseJumpTime.empty());
}

TEST_F(DefenseManagerTest, TheWallStandsPartOfTheWayToTheGoalFacingTheBall) {
    wall->SetDefense(Vec3(0, 0, 30), 3);
    // Halfway between the ball at z 30 and the goal line at z 52.6: 30 + 0.5 * 22.6 = 41.3.
    EXPECT_EQ(anchor->transform()->Position(), Vec3(0, 0, 41.3f));
    EXPECT_NEAR(anchor->transform()->Forward().z, -1, 1e-5f);

    wall->SetDefense(Vec3(8, 0.11f, 30), 3);
    const Vec3 at = anchor->transform()->Position();
    // The same half applies sideways, from the ball at x 8 to the goal's middle at x 0.
    EXPECT_NEAR(at.x, 4, 1e-5f);
    EXPECT_NEAR(at.z, 41.3f, 1e-4f);
    const Vec3 f = anchor->transform()->Forward();
    EXPECT_NEAR(f.y, 0, 1e-6f) << "only the turn about the vertical axis";
    const Vec3 toBall = glm::normalize(Vec3(8 - at.x, 0, 30 - at.z));
    EXPECT_GT(glm::dot(f, toBall), 0.99999f);

    wall->distanceFromStrikerRatio = 1.5f;  // limited to the goal line
    // SetDefensePos is called without a new SetDefense, so it places the wall for the ball
    // position given last. Unlimited, the ratio would give 30 + 1.5 * 22.6 = 63.9, beyond the
    // goal.
    wall->SetDefensePos();
    EXPECT_NEAR(anchor->transform()->Position().z, 52.6f, 1e-4f);
}

TEST_F(DefenseManagerTest, DefendersStandSideBySideAroundTheRandomShift) {
    wall->SetDefense(Vec3(0, 0, 30), 3);
    std::set<int> sides;
    for (int i = 0; i < 40; ++i) {
        // The state is saved, one number drawn and the state restored, so the manager's next draw
        // gives the same r. This holds only while SetDefensePos makes its shift the first draw,
        // over the same range of -2 to 2.
        const engine::Random::State s = engine::Random::GetState();
        const float r = engine::Random::Range(-2.f, 2.f);
        engine::Random::SetState(s);
        wall->SetDefensePos();
        ASSERT_EQ(wall->_defenseObjs.size(), 3u);
        for (int d = 0; d < 3; ++d) {
            const Vec3 local = wall->_defenseObjs[static_cast<size_t>(d)]->transform()->LocalPosition();
            // Neighbours stand 0.65 apart and the row of three is centred on 0.65 * r. For r = 1
            // the places are 1.3, 0.65 and 0.
            EXPECT_NEAR(local.x, 0.65f * r + 0.65f - 0.65f * static_cast<float>(d), 1e-5f);
            EXPECT_EQ(local.y, 0);
            EXPECT_EQ(local.z, 0);
        }
        sides.insert(r > 0 ? 1 : -1);
    }
    EXPECT_EQ(sides.size(), 2u) << "the shift goes both ways";
}

TEST_F(DefenseManagerTest, UniformDrawsStayInTheirRangesAndShirtMatchesShorts) {
    // The back-reference \1 ties the shorts to the shirt: uUp05 with uDn05 matches, uUp05 with
    // uDn06 does not. The other four ids are held only to their own ranges.
    const std::regex shape(R"(char0[1-7],uUp0([1-9]),uDn0\1,sc0[1-4],sh0[1-9],ha0[1-4])");
    std::set<std::string> shirts;
    // Enough draws that, with nine equally likely shirts, missing one of them is practically
    // impossible.
    for (int i = 0; i < 300; ++i) {
        wall->SetRandomUniform();
        const auto outfit = wall->GetKeeperOutfit();
        ASSERT_EQ(outfit.size(), 6u);
        std::string joined;
        for (const auto& id : outfit) joined += (joined.empty() ? "" : ",") + id;
        EXPECT_TRUE(std::regex_match(joined, shape)) << joined;
        shirts.insert(outfit[1]);
    }
    EXPECT_EQ(shirts.size(), 9u) << "every shirt from 1 to 9 comes up";
}

TEST_F(DefenseManagerTest, TheUniformIsDrawnOncePerScene) {
    // Read before any wall is set, so the uniform already has to be settled at this point and not
    // by the first SetDefense.
    const auto before = wall->GetKeeperOutfit();
    wall->SetDefense(Vec3(0, 0, 30), 4);
    wall->SetDefense(Vec3(2, 0, 25), 4);
    EXPECT_EQ(wall->GetKeeperOutfit(), before) << "new walls keep the scene's uniform";
}

TEST_F(DefenseManagerTest, EachDefenderJumpsOnceHisOwnDelayRunsOut) {
    wall->SetDefense(Vec3(0, 0, 30), 4);
    wall->JumpDefense();
    ASSERT_TRUE(wall->_isJumpTime);
    // Four kicks read 5 on the curve, and each defender has a delay of his own.
    ASSERT_EQ(wall->_defenseJumpTime.size(), 5u);
    for (float d : wall->_defenseJumpTime) {
        EXPECT_GE(d, 0.25f);
        EXPECT_LE(d, 0.4f);
    }
    // A copy, so the comparison below keeps the drawn delays even if the manager changes its list
    // while the jump runs.
    const std::vector<float> delays = wall->_defenseJumpTime;
    const auto animators = Animators();

    float t = 0;
    // The limit of one second keeps the test from hanging if the jump never finishes.
    while (wall->_isJumpTime && t < 1) {
        Frames(1, 0.01f);
        t += 0.01f;
        for (size_t i = 0; i < animators.size(); ++i) {
            const bool jumped = animators[i]->GetCurrentStateInfo().IsName("guard");
            // the trigger is set in the frame the delay passes and taken in the same frame's step
            if (t < delays[i] - 1e-4f) {
                // Together the two checks leave the frame in which the delay passes unjudged. With
                // a delay of 0.305, the defender must still be idle at 0.30 and must be in guard
                // at 0.32, while 0.31 may go either way.
                EXPECT_FALSE(jumped) << "defender " << i << " at " << t;
            }
            if (t > delays[i] + 0.011f) {
                EXPECT_TRUE(jumped) << "defender " << i << " at " << t;
            }
        }
    }
    EXPECT_FALSE(wall->_isJumpTime);
    // The longest delay of 0.4 s plus one frame of 0.01 s.
    EXPECT_LE(t, 0.41f);
}

TEST_F(DefenseManagerTest, ClearingRemovesTheWallAndAnotherManagerRemovesItself) {
    wall->SetDefense(Vec3(0, 0, 30), 4);
    wall->JumpDefense();
    wall->ClearDefense();
    EXPECT_EQ(wall->_defenseNum, 0);
    EXPECT_FALSE(wall->_isJumpTime);
    Frames(1, 0.02f);
    // Clearing differs from shrinking: a smaller wall keeps its spare defenders as inactive
    // children, while here none are left under the anchor.
    EXPECT_EQ(anchor->transform()->ChildCount(), 0);

    // A handle and not a raw pointer, because the object is expected to be gone after the frame
    // and the handle then tests false.
    engine::Handle<GameObject> second(GameObject::Create("defense2"));
    second->AddComponent<DefenseManager>();
    Frames(1, 0.02f);
    EXPECT_FALSE(second) << "the scene keeps its first manager";
    EXPECT_EQ(DefenseManager::Instance(), wall);
}

TEST_F(DefenseManagerTest, WithoutATemplateOrAnchorThereIsNoWall) {
    // Four kicks would ask for 5 defenders, so the empty wall below comes from the missing
    // template path alone.
    wall->defensePrefab.path.clear();
    wall->SetDefense(Vec3(0, 0, 30), 4);
    EXPECT_EQ(wall->_defenseNum, 0);
    EXPECT_TRUE(wall->_defenseObjs.empty());
}

}  // namespace
