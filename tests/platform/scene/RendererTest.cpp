/*
 * Checks the boxes that mesh, text and line renderers report, and the visible flag that culling
 * sets on mesh renderers. The tests build objects in the fixture's engine and read bounds again
 * after changing a transform, a text or a line setting, so a box kept from before the change would
 * show up as wrong. Visibility works differently: it is refreshed by a frame or by a direct call
 * to the culling code, so those tests arrange the objects first, run one frame and only then look.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Culling.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/TextMesh.h"
#include "support/VecExpect.h"

using namespace engine;

namespace {

using testsupport::ExpectNear;

class RendererTest : public scenetest::SceneTest {
  protected:
    // The tests rely on this mesh being one unit on a side and centred on its origin. The renderer
    // is returned because transform() and gameObject() lead from it back to the object.
    MeshRenderer* Cube(const std::string& name, const Vec3& pos) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<MeshFilter>()->SetMeshByName("Cube");
        return go->AddComponent<MeshRenderer>();
    }
};

TEST_F(RendererTest, WorldBoundsOfARotatedAndScaledCube) {
    MeshRenderer* r = Cube("box", {3, 1, 0});
    Transform* t = r->transform();
    t->SetLocalScale({2, 1, 1});
    t->SetEulerAngles({0, 90, 0});
    ExpectNear(r->WorldBounds().center, {3, 1, 0});
    // The quarter turn about y carries the scaled x side of 2 onto z, so the size goes from (2, 1,
    // 1) to (1, 1, 2).
    ExpectNear(r->WorldBounds().Size(), {1, 1, 2});

    t->SetEulerAngles({0, 45, 0});
    const float e = std::cos(45 * kDeg2Rad) * (1 + 0.5f);  // |cos| * 1 + |sin| * 0.5
    ExpectNear(r->WorldBounds().extents, {e, 0.5f, e});

    // A scaled parent scales the child's box too.
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetLocalScale({1, 3, 1});
    t->SetEulerAngles({0, 0, 0});
    t->SetParent(parent->transform(), false);
    t->SetLocalPosition({0, 1, 0});
    ExpectNear(r->WorldBounds().center, {0, 3, 0});
    ExpectNear(r->WorldBounds().Size(), {2, 3, 1});
}

TEST_F(RendererTest, TextBoundsFollowTheAnchorAndIgnoreMarkup) {
    auto* go = GameObject::Create("label");
    auto* text = go->AddComponent<TextMesh>();
    auto* r = go->AddComponent<MeshRenderer>();
    text->fontSize = 10;  // with character size 1: lines 1 unit high, characters 0.6 wide
    text->text = "<color=red>ab</color>cd";
    text->anchor = TextAnchor::MiddleCenter;
    EXPECT_EQ(text->VisibleText(), "abcd");
    // Only the four visible characters count: 4 * 0.6 = 2.4 wide, centred to -1.2 and 1.2.
    // Counting the tags would give a far wider box.
    ExpectNear(r->LocalBounds().Min(), {-1.2f, -0.5f, 0});
    ExpectNear(r->LocalBounds().Max(), {1.2f, 0.5f, 0});

    text->text = "ab\ncdef";
    text->anchor = TextAnchor::UpperLeft;
    // The longest line sets the width (cdef, 2.4) and the two lines give a height of 2, which
    // hangs below an upper anchor and rises above a lower one.
    ExpectNear(r->LocalBounds().Min(), {0, -2, 0});
    ExpectNear(r->LocalBounds().Max(), {2.4f, 0, 0});
    text->anchor = TextAnchor::LowerRight;
    ExpectNear(r->LocalBounds().Min(), {-2.4f, 0, 0});

    text->richText = false;
    text->text = "a<b";
    EXPECT_EQ(text->VisibleText(), "a<b");
}

TEST_F(RendererTest, CullingMarksWhatTheCamerasSeeEveryFrame) {
    engine->SetScreenSize(800, 600);
    auto* camObj = GameObject::Create("cam");
    camObj->SetTag("MainCamera");
    Camera* cam = camObj->AddComponent<Camera>();
    cam->cullingMask = ~(1 << 9);

    // Three of the four cubes share the spot straight ahead, so only the layer or the disabled
    // renderer can explain why one of them is not visible.
    MeshRenderer* ahead = Cube("ahead", {0, 0, 10});
    MeshRenderer* behind = Cube("behind", {0, 0, -10});
    MeshRenderer* hiddenLayer = Cube("hidden", {0, 0, 10});
    hiddenLayer->gameObject()->SetLayer(9);
    MeshRenderer* off = Cube("off", {0, 0, 10});
    off->SetEnabled(false);

    Frames(1);
    EXPECT_TRUE(ahead->IsVisible());
    EXPECT_FALSE(behind->IsVisible());
    EXPECT_FALSE(hiddenLayer->IsVisible()) << "the camera does not draw layer 9";
    EXPECT_FALSE(off->IsVisible());

    // The two cubes trade sides, so from here on their names no longer tell where they stand. Both
    // flags must flip, one in each direction.
    ahead->transform()->SetPosition({0, 0, -20});
    behind->transform()->SetPosition({1, 0, 20});
    Frames(1);
    EXPECT_FALSE(ahead->IsVisible());
    EXPECT_TRUE(behind->IsVisible());

    // A second camera that draws layer 9 and looks back sees what is behind.
    hiddenLayer->transform()->SetPosition({0, 0, -10});
    auto* back = GameObject::Create("back");
    // Half a turn makes this camera look along -z. One camera that sees an object is enough, even
    // though the first camera sees neither of the two.
    back->transform()->SetEulerAngles({0, 180, 0});
    back->AddComponent<Camera>();
    Frames(1);
    EXPECT_TRUE(ahead->IsVisible());
    EXPECT_TRUE(hiddenLayer->IsVisible());

    // One camera alone, on demand.
    Culling::UpdateVisibility(*cam);
    // The answer for this camera replaces the flags of the last frame, in which the other camera
    // still saw this cube.
    EXPECT_FALSE(ahead->IsVisible());
    EXPECT_TRUE(behind->IsVisible());
}

TEST_F(RendererTest, CullingRunsInEachNewEngine) {
    for (int round = 0; round < 2; ++round) {
        // The old engine is destroyed before the next is built; plain assignment would construct
        // the new one while the old still lives.
        engine.reset();
        engine = std::make_unique<Engine>();
        GameObject::Create("cam")->AddComponent<Camera>();
        MeshRenderer* r = Cube("ahead", {0, 0, 10});
        Frames(1);
        EXPECT_TRUE(r->IsVisible()) << "round " << round;
    }
}

TEST_F(RendererTest, LineBoundsInLocalOrWorldSpace) {
    auto* go = GameObject::Create("line");
    go->transform()->SetPosition({10, 0, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {4, 2, 0}});
    line->startWidth = line->endWidth = 0.5f;
    // Half the width, 0.25, pads the points on every axis. The points are world positions here, so
    // the object's x of 10 plays no part until useWorldSpace is turned off.
    ExpectNear(line->WorldBounds().Min(), {-0.25f, -0.25f, -0.25f});
    ExpectNear(line->WorldBounds().Max(), {4.25f, 2.25f, 0.25f});
    line->useWorldSpace = false;
    ExpectNear(line->WorldPosition(1), {14, 2, 0});
    ExpectNear(line->WorldBounds().Min(), {9.75f, -0.25f, -0.25f});
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(2), Vec3(0));
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 0.5f);
}

}  // namespace
