// The scene's uniform on the wall and on the keeper, and the versus keeper's level from whoever keeps.
#include <gtest/gtest.h>

#include <set>

#include "game/freekick/DefenseManager.h"
#include "game/freekick/PlayerKeeperControl.h"
#include "game/outfit/OutfitFixture.h"
#include "platform/scene/AnimationTypes.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Holds a wall manager that is ready to build defenders from the character template, on top of the
// outfit fixture's content and profile.
class KeeperWallOutfitTest : public outfittest::OutfitTest {
  protected:
    void SetUp() override {
        OutfitTest::SetUp();
        engine::RegisterAnimationTypes();
        anchor = GameObject::Create("wall");
        wall = GameObject::Create("defense")->AddComponent<DefenseManager>();
        wall->defenseAnchor.Reset(anchor);
        wall->defensePrefab.path = "templates/character/character";
        // With a single key the number of defenders does not vary, so the test can count on four.
        wall->defenseNumCurve.AddKey(0, 4);
    }
    GameObject* anchor = nullptr;
    DefenseManager* wall = nullptr;
};

TEST_F(KeeperWallOutfitTest, TheWallAndTheKeeperWearTheScenesUniform) {
    GameObject* keeperObj = engine::Content::Instantiate("templates/character/character");
    keeperObj->AddComponent<PlayerKeeperControl>();
    // The step lets the new keeper start up before his materials are read.
    engine::Engine::Current().Step(0.02f);
    // The kit lists its materials in a fixed order: face, upper, down, socks, shoes. The wall
    // manager hands it out, and the keeper must end up wearing the same entries.
    const std::vector<std::string> kit = wall->GetKeeperOutfit();
    const CharOutfit* keeper = keeperObj->GetComponent<CharOutfit>();
    EXPECT_EQ(keeper->head->sharedMaterial(), Mat(kit[0])) << "the keeper's own face";
    EXPECT_EQ(keeper->upper->sharedMaterial(), Mat(kit[1]));
    EXPECT_EQ(keeper->down->sharedMaterial(), Mat(kit[2]));
    EXPECT_EQ(keeper->socks->sharedMaterial(), Mat(kit[3]));
    EXPECT_EQ(keeper->shoes->sharedMaterial(), Mat(kit[4]));

    wall->SetDefense(Vec3(0, 0, 30), 2);
    ASSERT_EQ(wall->_defenseObjs.size(), 4u);
    // The defenders share kit entries 1 to 4 with the keeper, but their faces are not compared
    // with kit[0]. They are gathered here, and a null among them would mean a head that got no
    // material.
    std::set<engine::MaterialPtr> faces;
    for (const auto& d : wall->_defenseObjs) {
        const CharOutfit* o = d->GetComponent<CharOutfit>();
        EXPECT_EQ(o->upper->sharedMaterial(), Mat(kit[1]));
        EXPECT_EQ(o->down->sharedMaterial(), Mat(kit[2]));
        EXPECT_EQ(o->socks->sharedMaterial(), Mat(kit[3]));
        EXPECT_EQ(o->shoes->sharedMaterial(), Mat(kit[4]));
        faces.insert(o->head->sharedMaterial());
    }
    EXPECT_FALSE(faces.count(nullptr)) << "every defender has a face of his own";
}

// ShootInfo() sets the level again for each kick from the current style and from who keeps. The
// user has 3 and the opponent 5, so the result shows whose profile was read.
TEST_F(KeeperWallOutfitTest, TheVersusKeeperLevelIsTheKeepingSidesGoalKeeping) {
    GameObject* keeperObj = GameObject::Create("keeper");
    auto* keeper = keeperObj->AddComponent<PlayerKeeperControl>();
    engine::Engine::Current().Step(0.02f);
    Profile().playerStat->goalKeeping = 3;
    FireBaseDBManager::GetOrCreate()->vsPlayer.playerStat.goalKeeping = 5;
    GameData::currentGameStyle = KvGameStyle::Vs;
    GameData::endPoint = Vec3(1, 1, 52.6f);

    GameData::isKeeperPlay = false;
    keeper->ShootInfo(1, 0);
    EXPECT_EQ(keeper->keeperLevel, 5) << "the user kicks against the opponent";
    GameData::isKeeperPlay = true;
    keeper->ShootInfo(1, 0);
    EXPECT_EQ(keeper->keeperLevel, 3) << "the user keeps";
    GameData::currentGameStyle = KvGameStyle::Single;
    // The kick before left the level at 3, so it is put back to 1 to show that a single match does
    // not touch it, even with isKeeperPlay still true.
    keeper->keeperLevel = 1;
    keeper->ShootInfo(1, 0);
    EXPECT_EQ(keeper->keeperLevel, 1) << "single matches keep the scene's level";
}

}  // namespace
