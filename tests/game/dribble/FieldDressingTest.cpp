// The course's dressing: field skins, the floor anchor that follows the camera in texture periods,
// the stadium for the final shot and the out-of-bounds marks.
#include "game/dribble/DribbleFieldRenderer.h"
#include "game/dribble/FieldFixture.h"
#include "game/freekick/KeeperTypes.h"
#include "game/freekick/PlayerKeeperControl.h"
#include "game/freekick/SmoothFollowCamAtTarget.h"
#include "game/ui/KvTab.h"
#include "game/ui/WidgetTypes.h"
#include "support/VecExpect.h"

namespace fieldtest {
namespace {

using engine::GameObject;
using engine::Vec3;

// Builds the dressing from bare named objects, so each test adds just the scenery, follow camera
// or goal it is about. What the dressing is to find when it wakes must exist, or be assigned,
// before it is activated.
class FieldDressingTest : public FieldTest {
  protected:
    // A dressing with `skins` skin faces, made inactive so each test can set it up first.
    DribbleFieldRenderer* MakeDressing(int skins = 4) {
        GameObject* go = GameObject::Create("Dressing");
        go->SetActive(false);
        auto* tab = GameObject::Create("Skins")->AddComponent<KvTabSelect>();
        for (int i = 0; i < skins; ++i)
            tab->tabs.emplace_back(GameObject::Create("skin" + std::to_string(i)));
        auto* d = go->AddComponent<DribbleFieldRenderer>();
        d->fieldTab.Reset(tab);
        d->anchor.Reset(GameObject::Create("FloorAnchor"));
        for (const char* side : {"OutLeft", "OutRight"})
            d->lineOutMark.emplace_back(GameObject::Create(side));
        skinTab = tab;
        return d;
    }
    // The follow camera's rig with its anchor child at z.
    GameObject* MakeFollowCam(float z) {
        // The rig stays at the origin and only its child is placed, so a dressing that took the
        // rig's position for the anchor's would be noticed.
        GameObject* rig = GameObject::Create("FollowCam");
        GameObject* a = GameObject::Create("CamAnchor");
        a->transform()->SetParent(rig->transform(), false);
        auto* cam = rig->AddComponent<SmoothFollowCamAtTarget>();
        cam->anchor.Reset(a);
        a->transform()->SetPosition(Vec3(0, 2, z));
        return a;
    }
    // Gives the index of the active skin, or -1 when none is active. Were several active, the
    // highest index would be returned.
    int ShownSkin() const {
        int shown = -1;
        for (size_t i = 0; i < skinTab->tabs.size(); ++i)
            if (skinTab->tabs[i]->ActiveSelf()) shown = static_cast<int>(i);
        return shown;
    }
    KvTabSelect* skinTab = nullptr;
};

TEST_F(FieldDressingTest, SkinsWrapAroundTheirCount) {
    DribbleFieldRenderer* d = MakeDressing(4);
    d->gameObject()->SetActive(true);
    EXPECT_EQ(DribbleFieldRenderer::Instance(), d);
    EXPECT_EQ(ShownSkin(), 0);
    // The wrap must also hold below zero: -1 gives 3, where a plain C++ -1 % 4 would give -1 and
    // index outside the list.
    const std::pair<int, int> cases[] = {{5, 1}, {3, 3}, {4, 0}, {-1, 3}, {9, 1}};
    for (auto [num, skin] : cases) {
        d->FieldTabSelect(num);
        EXPECT_EQ(ShownSkin(), skin) << num;
    }
}

TEST_F(FieldDressingTest, AVersusCourseStartsOnTheLeagueSkin) {
    GameData::currentGameStyle = KvGameStyle::Vs;
    GameData::currentLeagueNum = 6;
    MakeDressing(4)->gameObject()->SetActive(true);
    // League 6 over four skins gives 6 % 4 = 2.
    EXPECT_EQ(ShownSkin(), 2);
}

TEST_F(FieldDressingTest, TheFloorAnchorFollowsTheCameraInWholePeriodsBothWays) {
    GameObject* bg = GameObject::Create("Scenery");
    bg->SetTag("BgAnchor");
    GameObject* camAnchor = MakeFollowCam(10);
    DribbleFieldRenderer* d = MakeDressing();
    d->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(d->bgAnchor.Get(), bg);
    EXPECT_EQ(d->camAnchor.Get(), camAnchor);
    // The floor is placed 0.117 ahead of the camera anchor's z and 0.001 above the ground, and the
    // scenery 36.946 behind the floor, here at -26.829. The later checks all build on these
    // starting places.
    testsupport::ExpectNear(d->anchor->transform()->Position(), Vec3(0, 0.001f, 10.117f), 1e-5f);
    testsupport::ExpectNear(bg->transform()->Position(), Vec3(0, 0, 10.117f - 36.946f), 1e-4f);

    struct Step {
        float camZ;
        int periods;  // periods moved since the start
    };
    // 1.28 a period: the anchor moves once the camera is more than a period past the last place.
    const Step steps[] = {{11.2f, 0}, {11.3f, 1}, {14.0f, 3}, {14.0f, 3}, {10.1f, 1}, {7.0f, -2}};
    // Each move is measured from lastOffset, not from the start. At 11.3 the camera is 1.3 past
    // 10, so one period is added and lastOffset becomes 11.28. At 14.0 it is 2.72 past that, two
    // more periods, giving 13.84. At 10.1 it is 3.74 behind, so two come off, and at 7.0 it is
    // 4.28 behind 11.28, so three come off and the total is -2.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.camZ);
        camAnchor->transform()->SetPosition(Vec3(0, 2, s.camZ));
        Frames(1);
        EXPECT_NEAR(d->lastOffset, 10 + 1.28f * static_cast<float>(s.periods), 1e-4f);
        EXPECT_NEAR(d->anchor->transform()->Position().z, 10.117f + 1.28f * static_cast<float>(s.periods),
                    1e-4f);
        EXPECT_NEAR(bg->transform()->Position().z, 10.117f - 36.946f + 1.28f * static_cast<float>(s.periods),
                    1e-4f);
    }

    // Stopped, the anchor stays behind; a hidden scenery stays where it is.
    d->DeactiveMove();
    camAnchor->transform()->SetPosition(Vec3(0, 2, 30));
    Frames(1);
    EXPECT_NEAR(d->anchor->transform()->Position().z, 10.117f - 2 * 1.28f, 1e-4f);
    bg->SetActive(false);
    d->ActiveMove();
    Frames(1);
    // While stopped, lastOffset stayed at 10 - 2 * 1.28 = 7.44. The camera at 30 is 22.56 past it,
    // which holds 17 whole periods, so the floor catches up in a single frame to -2 + 17 = 15.
    EXPECT_NEAR(d->anchor->transform()->Position().z, 10.117f + 15 * 1.28f, 1e-3f);
    EXPECT_NEAR(bg->transform()->Position().z, 10.117f - 36.946f - 2 * 1.28f, 1e-4f);
}

TEST_F(FieldDressingTest, WithoutSceneryTheFloorWaitsForIt) {
    GameObject* camAnchor = MakeFollowCam(10);
    DribbleFieldRenderer* d = MakeDressing();
    d->gameObject()->SetActive(true);
    Frames(2);
    // The follow camera is there from the start, yet neither its anchor is taken nor the floor
    // moved until an object tagged BgAnchor exists.
    EXPECT_FALSE(d->camAnchor);
    EXPECT_EQ(d->anchor->transform()->Position(), Vec3(0));

    // The background scenery comes with an additive scene.
    content.Write("scenes.json", R"({"scenes": [{"name": "bg", "path": "scenes/bg"}]})");
    // The tag is what the dressing searches for; the object's name plays no part in the match.
    content.Write("scenes/bg.json", R"({"objects": [{"name": "Scenery", "tag": "BgAnchor"}]})");
    engine::Content::InstallScenes(*engine);
    ASSERT_TRUE(engine->LoadScene("bg", engine::LoadSceneMode::Additive));
    Frames(2);
    ASSERT_TRUE(d->bgAnchor);
    EXPECT_EQ(d->camAnchor.Get(), camAnchor);
    testsupport::ExpectNear(d->anchor->transform()->Position(), Vec3(0, 0.001f, 10.117f), 1e-5f);
}

TEST_F(FieldDressingTest, TheStadiumShowsAGoalAndTheKeeperAndHidesThemAgain) {
    // The graph of objects is complete before activation: scenery tagged, goal and keeper
    // assigned, floor anchor already at z 50. There is no follow camera here, so nothing moves the
    // floor away from there.
    RegisterKeeperTypes();
    GameObject* bg = GameObject::Create("Scenery");
    bg->SetTag("BgAnchor");
    DribbleFieldRenderer* d = MakeDressing();
    GameObject* goal = GameObject::Create("Goal");
    goal->transform()->SetPosition(Vec3(0, 0, 40));
    goal->transform()->SetEulerAngles(Vec3(0, 180, 0));
    GameObject* stadium = GameObject::Create("Stadium");
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->transform()->SetParent(stadium->transform(), false);
    auto* control = keeper->AddComponent<PlayerKeeperControl>();
    d->goalObj.Reset(goal);
    d->keeperObj.Reset(keeper);
    d->anchor->transform()->SetPosition(Vec3(0, 0, 50));
    d->gameObject()->SetActive(true);

    d->SetVisibleStadium(true);
    EXPECT_EQ(GameData::keeperObj.Get(), keeper);
    EXPECT_TRUE(goal->ActiveSelf());
    EXPECT_TRUE(keeper->ActiveSelf());
    EXPECT_TRUE(bg->ActiveSelf());
    // No frame has run since the call, so SetVisibleStadium itself puts the scenery at 50 - 36.946
    // = 13.054, measured from the floor anchor.
    testsupport::ExpectNear(bg->transform()->Position(), Vec3(0, 0, 50 - 36.946f), 1e-4f);
    ASSERT_EQ(goal->transform()->ChildCount(), 1);
    // The goal object is only a holder. The visible goal is an instance of the fixture's goal-1
    // template, placed under it at the holder's own position and keeping the template's scale of
    // 2.
    engine::Transform* built = goal->transform()->GetChild(0);
    EXPECT_EQ(built->gameObject()->Name(), "goal-1(Clone)");
    testsupport::ExpectNear(built->Position(), Vec3(0, 0, 40), 1e-4f);
    testsupport::ExpectNear(built->LocalScale(), Vec3(2), 1e-5f);
    testsupport::ExpectNear(keeper->transform()->LocalPosition(), Vec3(0, 0, 14.5f), 1e-5f);
    // The start position has to be read after the keeper is moved to its local z of 14.5; taken
    // earlier, it would still hold the old place.
    testsupport::ExpectNear(control->startPosition, keeper->transform()->Position(), 1e-5f);

    // Showing again rebuilds rather than piles up goals.
    d->SetVisibleStadium(true);
    // The frame gives the replaced goal time to go before the children are counted.
    Frames(1);
    EXPECT_EQ(goal->transform()->ChildCount(), 1);

    d->SetVisibleStadium(false);
    EXPECT_FALSE(goal->ActiveSelf());
    EXPECT_FALSE(keeper->ActiveSelf());
    EXPECT_FALSE(bg->ActiveSelf());
    // Hiding also removes the built goal, not just switches its holder off, and the count is again
    // taken a frame later.
    Frames(1);
    EXPECT_EQ(goal->transform()->ChildCount(), 0);
}

TEST_F(FieldDressingTest, OutOfBoundsMarksStartHiddenAndShowOneSide) {
    DribbleFieldRenderer* d = MakeDressing();
    d->gameObject()->SetActive(true);
    EXPECT_FALSE(d->lineOutMark[0]->ActiveSelf());
    EXPECT_FALSE(d->lineOutMark[1]->ActiveSelf());
    d->EnableLineOutMark(1);
    d->EnableLineOutMark(2);
    // After both calls only the second mark, OutRight, is on.
    EXPECT_FALSE(d->lineOutMark[0]->ActiveSelf());
    EXPECT_TRUE(d->lineOutMark[1]->ActiveSelf());
}

TEST_F(FieldDressingTest, BuildingTheCourseHidesTheGoal) {
    DribbleFieldRenderer* d = MakeDressing();
    GameObject* goal = GameObject::Create("Goal");
    d->goalObj.Reset(goal);
    d->gameObject()->SetActive(true);
    // Nothing here calls SetVisibleStadium, so setting up the dressing and the course has to be
    // enough to hide the goal.
    MakeField();
    EXPECT_FALSE(goal->ActiveSelf());
}

}  // namespace
}  // namespace fieldtest
