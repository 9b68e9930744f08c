#pragma once
// The versus screens as the match scene places them, with the stock profile picture and a few flag
// pictures in the sprite registry and an opponent from Korea.
#include <memory>
#include <string>

#include "VersusFixture.h"
#include "game/core/ProviderTypes.h"
#include "game/core/SpriteProvider.h"
#include "game/match/BridgeTypes.h"
#include "game/ui/LocalizeTypes.h"
#include "game/ui/WidgetTypes.h"
#include "platform/engine/ContentLoader.h"
#include "platform/scene/Renderer.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UITypes.h"

namespace versustest {

class VersusScreenTest : public VersusTest {
  protected:
    void SetUp() override {
        VersusTest::SetUp();
        engine::RegisterSceneTypes();
        engine::ui::RegisterUITypes();
        RegisterProviderTypes();
        RegisterLocalizeTypes();
        RegisterWidgetTypes();
        RegisterBridgeTypes();
        auto sprites = std::make_shared<engine::ui::MemorySpriteRegistry>();
        for (const char* s : {"ui/profile/sample-profile", "flag/tex-flag-kor", "flag/tex-flag-trans"})
            sprites->AddSprite(s, "textures/t", {64, 64});
        engine::ui::Sprites::SetRegistry(sprites);
        auto* provider = engine::GameObject::Create("SpriteProvider")->AddComponent<SpriteProvider>();
        provider->InsertSprite("ui/profile/sample-profile");

        db = FireBaseDBManager::GetOrCreate();
        db->vsPlayer = CharacterData(true);
        db->vsPlayer.name = "GrimMoose4512";
        db->vsPlayer.flagCode = "kor";
    }
    void TearDown() override {
        engine::ui::Sprites::SetRegistry(nullptr);
        VersusTest::TearDown();
    }

    // The screen template placed inactive, ready to be shown.
    engine::GameObject* Place(const std::string& templ) {
        engine::GameObject* go = engine::Content::Instantiate(templ);
        go->SetActive(false);
        return go;
    }

    FireBaseDBManager* db = nullptr;
};

}  // namespace versustest
