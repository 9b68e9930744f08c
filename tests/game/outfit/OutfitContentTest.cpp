// Every look an item names is there: materials, head meshes with the two faces, hair models.
#include <gtest/gtest.h>

#include "OutfitFixture.h"
#include "game/catalog/ItemStaticChar.h"

namespace {

using outfittest::OutfitTest;

// Walks the item catalog and resolves what its entries name, so a missing asset is reported with
// its item id or mesh name. The second test goes further and bakes a head with each face, to show
// that the shapes really move vertices.
TEST_F(OutfitTest, EveryCatalogItemHasItsMaterialAndEveryHeadAndHairItsModel) {
    // An exact count, so adding or removing a catalog item means changing it here as well.
    ASSERT_EQ(ItemStatic::list.size(), 163u);
    for (const ItemStatic* item : ItemStatic::list) {
        const engine::MaterialPtr mat = engine::Materials::Find(item->matPath);
        ASSERT_NE(mat, nullptr) << item->Id();
        EXPECT_TRUE(mat->HasProperty("_Color")) << item->Id();
    }
    for (const ItemStatic* item : ItemStatic::listCharacter) {
        const auto* character = dynamic_cast<const ItemStaticChar*>(item);
        ASSERT_NE(character, nullptr) << item->Id();
        const engine::MeshPtr head = engine::Meshes::Find(character->headMesh);
        ASSERT_NE(head, nullptr) << character->headMesh;
        EXPECT_EQ(head->Validate(), "") << character->headMesh;
        ASSERT_EQ(head->BlendShapeCount(), 2) << character->headMesh;
        // The order matters as well as the names, because the outfit's faces are set by index: 0
        // for the smile, 1 for the frown.
        EXPECT_EQ(head->GetBlendShapeIndex("happy"), 0);
        EXPECT_EQ(head->GetBlendShapeIndex("sad"), 1);
    }
    for (const ItemStatic* item : ItemStatic::listHair) {
        ASSERT_TRUE(item->playablePrefab.Valid()) << item->Id();
        engine::GameObject* model = engine::Content::Instantiate(item->playablePrefab);
        EXPECT_FALSE(model->GetComponentsInChildren<engine::Renderer>().empty()) << item->Id();
        // Removed at once, so the models do not pile up in the scene during the loop.
        engine->DestroyImmediate(model);
    }
}

TEST_F(OutfitTest, FacesMoveTheMouthOfTheHeadMesh) {
    engine::SkinnedMeshRenderer* head = PlaceCharacter()->head.Get();
    const engine::Mesh neutral = head->BakeMesh();
    head->SetBlendShapeWeight(0, 100);
    const engine::Mesh happy = head->BakeMesh();
    // Back to zero before the frown is baked, otherwise both faces would be mixed in the last
    // mesh.
    head->SetBlendShapeWeight(0, 0);
    head->SetBlendShapeWeight(1, 100);
    const engine::Mesh sad = head->BakeMesh();
    float up = 0, down = 0;
    for (size_t i = 0; i < neutral.vertices.size(); ++i) {
        // Keeps the largest rise of a single vertex over the neutral mesh: from y 0.10 to 0.12
        // gives 0.02, which passes the 0.01 limit. The frown is measured the other way round, so a
        // drop counts as positive.
        up = std::max(up, happy.vertices[i].y - neutral.vertices[i].y);
        down = std::max(down, neutral.vertices[i].y - sad.vertices[i].y);
    }
    EXPECT_GT(up, 0.01f) << "the smile lifts the corners of the mouth";
    EXPECT_GT(down, 0.01f) << "the frown drops them";
}

}  // namespace
