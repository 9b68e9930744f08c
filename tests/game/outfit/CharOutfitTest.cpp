// Dressing character models: the player's equipped items, the versus opponent's own outfit, the
// keeper's and wall's id lists, hair, layers and faces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutfitFixture.h"
#include "game/catalog/ItemStaticChar.h"
#include "platform/engine/Layers.h"

namespace {

using outfittest::OutfitTest;

// Names the single model under the anchor. Any other number comes back as a count such as "2
// models", so stacked or lost hair fails the comparison with a readable message.
std::string HairModel(const CharOutfit* outfit) {
    const auto& children = outfit->hairAnchor->transform()->Children();
    return children.size() == 1 ? children[0]->gameObject()->Name()
                                : std::to_string(children.size()) + " models";
}

// The id must belong to a character item, because the result of the cast is used unchecked.
engine::MeshPtr HeadOf(const std::string& charId) {
    return engine::Meshes::Find(dynamic_cast<ItemStaticChar*>(ItemStatic::Find(charId))->headMesh);
}

// What the outfit shows, part by part, as item ids.
struct Look {
    std::string character, top, bottom, socks, shoes, hair;
};

// The character id covers three checks, since the head mesh, the head material and the body
// material all come from it. Hair is compared by name, and an instantiated model carries "(Clone)"
// after its template's name.
void ExpectLook(const CharOutfit* o, const Look& look, const std::string& what) {
    auto mat = [](const std::string& id) { return engine::Materials::Find("items/mat/" + id); };
    EXPECT_EQ(o->head->sharedMesh(), HeadOf(look.character)) << what;
    EXPECT_EQ(o->head->sharedMaterial(), mat(look.character)) << what;
    EXPECT_EQ(o->body->sharedMaterial(), mat(look.character)) << what;
    EXPECT_EQ(o->upper->sharedMaterial(), mat(look.top)) << what;
    EXPECT_EQ(o->down->sharedMaterial(), mat(look.bottom)) << what;
    EXPECT_EQ(o->socks->sharedMaterial(), mat(look.socks)) << what;
    EXPECT_EQ(o->shoes->sharedMaterial(), mat(look.shoes)) << what;
    EXPECT_EQ(HairModel(o), look.hair + "(Clone)") << what;
}

TEST_F(OutfitTest, ThePlayerWearsTheEquippedItemsAndChangesAtOnce) {
    CharOutfit* outfit = PlaceCharacter();
    ExpectLook(outfit, {"char01", "uUp01", "uDn01", "sc01", "sh01", "ha01"}, "the default outfit on enable");
    for (const char* id : {"char04", "uUp12", "uDn07", "sc09", "sh21", "ha05"}) Equip(id);
    outfit->UpdateOutfit();
    ExpectLook(outfit, {"char04", "uUp12", "uDn07", "sc09", "sh21", "ha05"}, "after equipping");
    // Dressing again with unchanged hair must leave one model under the anchor; a second copy
    // would read "2 models".
    Equip("ha05");
    outfit->UpdateOutfit();
    EXPECT_EQ(HairModel(outfit), "ha05(Clone)") << "the same hair is kept, not stacked";
}

TEST_F(OutfitTest, TheOpponentWearsItsOwnOutfitOnlyWhenItIsComplete) {
    // The player's items differ from both the default outfit and the opponent's, so each look
    // below can have only one source.
    for (const char* id : {"char02", "uUp02", "uDn02", "sc02", "sh02", "ha02"}) Equip(id);
    const Look player{"char02", "uUp02", "uDn02", "sc02", "sh02", "ha02"};

    // Set before the model is placed, because placing it enables it and that is when it gets
    // dressed. The seventh id is the ball, which a character does not show but which counts
    // towards a complete outfit.
    Opponent({"char06", "uUp30", "uDn15", "sc15", "sh03", "ha18", "ball30"});
    ExpectLook(PlaceCharacter(true), {"char06", "uUp30", "uDn15", "sc15", "sh03", "ha18"}, "seven ids");
    ExpectLook(PlaceCharacter(false), player, "the player's own model ignores the opponent");

    Opponent({"char06", "uUp30", "uDn15", "sc15", "sh03", "ha18"});
    ExpectLook(PlaceCharacter(true), player, "six ids: dressed like the player");
}

TEST_F(OutfitTest, KeeperAndWallAreDressedFromSixIds) {
    CharOutfit* outfit = PlaceCharacter();
    // An explicit list needs no ball: its six ids stand for character, top, bottom, socks, shoes
    // and hair, in that order.
    outfit->UpdateOutfit(std::vector<std::string>{"char07", "uUp03", "uDn04", "sc05", "sh06", "ha07"});
    ExpectLook(outfit, {"char07", "uUp03", "uDn04", "sc05", "sh06", "ha07"}, "six ids");
    // The character changes, the top's id is unknown and the other four are absent, so uUp03 from
    // the list before must still be worn.
    outfit->UpdateOutfit(std::vector<std::string>{"char03", "nope"});
    EXPECT_EQ(outfit->head->sharedMesh(), HeadOf("char03"));
    EXPECT_EQ(outfit->upper->sharedMaterial(), Mat("uUp03"))
        << "unknown or missing ids keep the part as it was";
}

TEST_F(OutfitTest, HairWithoutAModelLeavesTheAnchorEmpty) {
    ItemStatic* bald = ItemStatic::Find("ha09");
    // Emptied before the hair is equipped. The model already wears the default hair, so an empty
    // anchor also shows that the old model was taken away.
    bald->playablePrefab = {};
    CharOutfit* outfit = PlaceCharacter();
    Equip("ha09");
    outfit->UpdateOutfit();
    EXPECT_TRUE(outfit->hairAnchor->transform()->Children().empty());
}

TEST_F(OutfitTest, EveryPartAndTheHairGoToTheOutfitsLayer) {
    engine::GameObject* go = engine::Content::Instantiate("templates/character/character");
    // Enabling dresses the model and assigns its layer, so the object stays inactive until the new
    // component has all its fields.
    go->SetActive(false);
    auto* outfit = go->GetComponent<CharOutfit>();
    engine->DestroyImmediate(outfit);
    outfit = go->AddComponent<CharOutfit>();
    // Rewire by hand: a fresh component placed by code the way content does.
    auto part = [&](const char* name) {
        return engine::Handle<engine::SkinnedMeshRenderer>(
            go->transform()->Find(name)->gameObject()->GetComponent<engine::SkinnedMeshRenderer>());
    };
    outfit->layerName = "UI";
    outfit->head = part("Head");
    outfit->body = part("Body");
    outfit->upper = part("Upper");
    outfit->down = part("Lower");
    outfit->socks = part("Socks");
    outfit->shoes = part("Shoes");
    outfit->hairAnchor = go->transform()->Find("Head/HairAnchor")->gameObject();
    go->SetActive(true);
    const int ui = engine::Layers::NameToLayer("UI");
    EXPECT_EQ(outfit->LayerNum(), ui);
    for (const char* name : {"Head", "Body", "Upper", "Lower", "Socks", "Shoes"})
        EXPECT_EQ(go->transform()->Find(name)->gameObject()->Layer(), ui) << name;
    // The hair model is created while dressing and is not part of the template, so it needs the
    // layer passed on to it separately.
    for (auto* r : outfit->hairAnchor->GetComponentsInChildren<engine::Renderer>())
        EXPECT_EQ(r->gameObject()->Layer(), ui) << "hair model";
}

TEST_F(OutfitTest, FaceBlendsSetTheSmileAndTheFrown) {
    CharOutfit* outfit = PlaceCharacter();
    struct Case {
        int face;
        float smile, frown;
    };
    // Starting from a mixed face, so that "changes nothing" shows.
    const Case cases[] = {{1, 100, 0}, {2, 0, 100}, {0, 0, 0}, {3, 40, 60}, {-1, 40, 60}};
    for (const Case& c : cases) {
        // Set again for each case, since the case before has changed the weights.
        outfit->head->SetBlendShapeWeight(0, 40);
        outfit->head->SetBlendShapeWeight(1, 60);
        outfit->SetFaceBlend(c.face);
        EXPECT_FLOAT_EQ(outfit->head->GetBlendShapeWeight(0), c.smile) << c.face;
        EXPECT_FLOAT_EQ(outfit->head->GetBlendShapeWeight(1), c.frown) << c.face;
    }
    // On a mesh without blend shapes the call must do no harm, and the weight reads 0 although a
    // smile was asked for.
    outfit->head->SetSharedMeshByName("Sphere");  // no face shapes
    outfit->SetFaceBlend(1);
    EXPECT_FLOAT_EQ(outfit->head->GetBlendShapeWeight(0), 0);
}

// Switching the object off and on repeats the enable step. The equipped top is what shows whether
// that step dressed the model: it either follows the profile or stays at uUp09.
TEST_F(OutfitTest, EnablingDressesOnlyAfterStartUpAndWithSetOutfitWithEnable) {
    CharOutfit* outfit = PlaceCharacter();
    outfit->head->SetBlendShapeWeight(0, 100);
    Equip("uUp09");
    outfit->gameObject()->SetActive(false);
    outfit->gameObject()->SetActive(true);
    EXPECT_EQ(outfit->upper->sharedMaterial(), Mat("uUp09"));
    EXPECT_FLOAT_EQ(outfit->head->GetBlendShapeWeight(0), 0) << "neutral face on enable";

    outfit->setOutfitWithEnable = false;
    // Equipped but not worn from here on. The last phase relies on it too, because dressing there
    // would change the top to uUp10.
    Equip("uUp10");
    outfit->gameObject()->SetActive(false);
    outfit->gameObject()->SetActive(true);
    EXPECT_EQ(outfit->upper->sharedMaterial(), Mat("uUp09"));

    outfit->setOutfitWithEnable = true;
    StartFlag::Clear();  // a scene opened without the start scene leaves the model as authored
    outfit->gameObject()->SetActive(false);
    outfit->gameObject()->SetActive(true);
    EXPECT_EQ(outfit->upper->sharedMaterial(), Mat("uUp09"));
}

TEST_F(OutfitTest, RemovingTheOutfitClearsTheClothes) {
    CharOutfit* outfit = PlaceCharacter();
    // The renderer belongs to a child object and outlives the outfit, so a handle taken beforehand
    // can still be checked afterwards.
    engine::Handle<engine::SkinnedMeshRenderer> upper = outfit->upper;
    engine->DestroyImmediate(outfit);
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->sharedMaterial(), nullptr);
}

}  // namespace
