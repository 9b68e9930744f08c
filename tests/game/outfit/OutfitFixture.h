/*
 * Prepares a started owner whose profile the tests dress, and places the models that show the
 * result. Equip and Opponent write only to the profile and the versus database; a model picks the
 * change up when it is next enabled or updated.
 */
#pragma once
// A started run with a completed profile (the default outfit equipped) and the outfit types
// registered; the character and ball models come from their shipped templates.
#include <string>

#include "game/match/DataClassFixture.h"
#include "game/outfit/BallOutfit.h"
#include "game/outfit/CharOutfit.h"
#include "game/outfit/OutfitTypes.h"
#include "game/persistence/UserData.h"
#include "game/versus/FireBaseDBManager.h"
#include "game/versus/VersusTypes.h"
#include "platform/engine/ContentLoader.h"
#include "platform/scene/Materials.h"
#include "platform/scene/Meshes.h"
#include "platform/scene/Renderer.h"

namespace outfittest {

class OutfitTest : public testsupport::DataClassTest {
  protected:
    void SetUp() override {
        DataClassTest::SetUp();
        // Registered before a test instantiates a template, since the templates are built from
        // these component types.
        engine::RegisterSceneTypes();
        RegisterVersusTypes();
        RegisterOutfitTypes();
        owner = StartedOwner();
    }

    UserData& Profile() { return *owner->userData; }
    // The id must be in the catalog, because the item found is dereferenced directly.
    void Equip(const std::string& id) { Profile().EquipItem(*ItemStatic::Find(id)); }
    static engine::MaterialPtr Mat(const std::string& id) {
        return engine::Materials::Find("items/mat/" + id);
    }

    CharOutfit* PlaceCharacter(bool asOpponent = false) {
        engine::GameObject* go = engine::Content::Instantiate("templates/character/character");
        auto* outfit = go->GetComponent<CharOutfit>();
        if (asOpponent) {
            // Instantiating has already dressed the model as the player. Switching it off and on
            // with the flag set dresses it again, this time from the opponent's list.
            go->SetActive(false);
            outfit->isVSPlayer = true;
            go->SetActive(true);
        }
        return outfit;
    }
    BallOutfit* PlaceBall() {
        return engine::Content::Instantiate("templates/character/ball")->GetComponent<BallOutfit>();
    }
    // The opponent wearing `ids`.
    void Opponent(std::vector<std::string> ids) {
        FireBaseDBManager::GetOrCreate()->vsPlayer.equippedItemList = std::move(ids);
    }

    DataClass* owner = nullptr;
};

}  // namespace outfittest
