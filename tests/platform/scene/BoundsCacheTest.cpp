// Renderers keep their last world box between culling passes: whatever changes the box must show
// in the next pass.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/TextMesh.h"
#include "support/VecExpect.h"

using namespace engine;

namespace {

using testsupport::ExpectNear;
using BoundsCache = scenetest::SceneTest;

TEST_F(BoundsCache, WorldBoxFollowsEverythingItIsMadeOf) {
    auto* root = GameObject::Create("root");
    auto* part = GameObject::Create("part");
    part->transform()->SetParent(root->transform());
    part->transform()->SetLocalPosition({1, 0, 0});
    auto* r = part->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->WorldBounds().Size(), Vec3(0)) << "nothing to draw yet";

    auto* filter = part->AddComponent<MeshFilter>();
    filter->SetMeshByName("Cube");
    ExpectNear(r->WorldBounds().Size(), {1, 1, 1});  // a mesh filter added after the first ask
    ExpectNear(r->WorldBounds().center, {1, 0, 0});

    root->transform()->SetLocalPosition({0, 5, 0});
    ExpectNear(r->WorldBounds().center, {1, 5, 0});  // the parent moved
    root->transform()->SetLocalScale({2, 2, 2});
    ExpectNear(r->WorldBounds().Size(), {2, 2, 2});
    ExpectNear(r->WorldBounds().center, {2, 5, 0});

    filter->mesh = nullptr;  // a field set directly, no notice given
    EXPECT_EQ(r->WorldBounds().Size(), Vec3(0));
    filter->SetMeshByName("Cube");
    ExpectNear(r->WorldBounds().Size(), {2, 2, 2});

    engine->DestroyImmediate(filter);
    EXPECT_EQ(r->WorldBounds().Size(), Vec3(0)) << "the destroyed filter is not read";
}

}  // namespace
