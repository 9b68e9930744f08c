/*
 * Checks blend shapes on a skinned mesh: weights set by name or index, the mesh baked from them,
 * and what happens to them when the mesh is swapped. The fixture writes a one-triangle mesh with
 * two shapes into the private content folder and loads it by name, so the tests start with all
 * weights at 0.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/SkinnedMeshRenderer.h"

using namespace engine;

namespace {

class SkinnedMeshTest : public scenetest::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // This must follow the base SetUp, which points the content folder at the temporary
        // directory, and precede the load by name below. The d lines count vertices from 1, so "d
        // 2" moves vertices[1].
        Write("meshes/head.obj",
              "v 0 0 0\nv 0 1 0\nv 1 0 0\nf 1 2 3\n"
              "shape smile\nd 2 0 1 0\nshape frown\nd 2 0 -1 0\nd 3 1 0 0\n");
        skin = GameObject::Create("head")->AddComponent<SkinnedMeshRenderer>();
        skin->SetSharedMeshByName("head");
    }
    SkinnedMeshRenderer* skin = nullptr;
};

TEST_F(SkinnedMeshTest, WeightsByNameAndIndex) {
    EXPECT_EQ(skin->BlendShapeCount(), 2);
    EXPECT_EQ(skin->GetBlendShapeIndex("frown"), 1);
    EXPECT_EQ(skin->GetBlendShapeName(0), "smile");
    EXPECT_EQ(skin->GetBlendShapeWeight(1), 0) << "weights start at 0";

    skin->SetBlendShapeWeight("frown", 100);
    skin->SetBlendShapeWeight(0, 50);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(1), 100);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight("smile"), 50);

    // Unknown shapes are ignored on write and read as 0.
    skin->SetBlendShapeWeight("wink", 100);
    // With two shapes the valid indices are 0 and 1, so 2 and -1 probe just past either end.
    skin->SetBlendShapeWeight(2, 100);
    skin->SetBlendShapeWeight(-1, 100);
    EXPECT_EQ(skin->GetBlendShapeIndex("wink"), -1);
    EXPECT_EQ(skin->GetBlendShapeWeight(2), 0);
    EXPECT_EQ(skin->GetBlendShapeWeight("wink"), 0);
}

TEST_F(SkinnedMeshTest, BakedMeshBlendsTheOffsetsByWeight) {
    skin->SetBlendShapeWeight("smile", 100);
    skin->SetBlendShapeWeight("frown", 25);
    const Mesh baked = skin->BakeMesh();
    EXPECT_EQ(baked.vertices[0], Vec3(0, 0, 0));
    // Weights are percentages of the offset: smile adds 1 * 1.00 and frown adds -1 * 0.25, giving
    // 1.75.
    EXPECT_EQ(baked.vertices[1], Vec3(0, 1 + 1 - 0.25f, 0));
    EXPECT_EQ(baked.vertices[2], Vec3(1.25f, 0, 0));
    EXPECT_EQ(skin->sharedMesh()->vertices[1], Vec3(0, 1, 0)) << "the shared mesh is untouched";
}

TEST_F(SkinnedMeshTest, ANewMeshStartsWithItsOwnWeights) {
    skin->SetBlendShapeWeight(0, 100);
    skin->SetSharedMeshByName("Cube");
    EXPECT_EQ(skin->BlendShapeCount(), 0);
    EXPECT_EQ(skin->GetBlendShapeWeight(0), 0);
    // Coming back to the first mesh must not bring back the weight of 100 set before the swap.
    skin->SetSharedMeshByName("head");
    EXPECT_EQ(skin->GetBlendShapeWeight(0), 0);
    EXPECT_EQ(skin->LocalBounds().Size(), Vec3(1, 1, 0));
}

}  // namespace
