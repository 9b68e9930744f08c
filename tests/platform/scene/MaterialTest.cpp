/*
 * Checks how materials are read from JSON content, looked up by name and shared between renderers.
 * Tests that load a material first write its file through the scene fixture and then ask the
 * Materials library for it. A lookup hands back one shared object, which a renderer holds until
 * its material() or materials() is called; that swaps in a private copy. Changes to the shared
 * object therefore reach the renderers still holding it, but not those with a copy.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/MeshRenderer.h"

using namespace engine;

namespace {

using MaterialTest = scenetest::SceneTest;

TEST_F(MaterialTest, LoadsPropertiesFromContentAndDefaultsTheRest) {
    Write("materials/goalLight.json", R"({"shader": "Particles/Additive", "color": "#ff0000",
        "mainTexture": "textures/glow", "colors": {"_TintColor": [0, 0.5, 1]},
        "floats": {"_Glossiness": 0.25}, "vectors": {"_Wind": [1, 2, 3, 4]},
        "textureOffsets": {"_MainTex": [0, 0.5]}})");
    auto m = Materials::Get("goalLight");
    EXPECT_EQ(m->Name(), "goalLight");
    EXPECT_EQ(m->Shader(), "Particles/Additive");
    EXPECT_EQ(m->GetMainColor(), Color(1, 0, 0, 1));
    // Three numbers are enough for a colour: the missing alpha reads as 1, as it does for the
    // six-digit hex form above.
    EXPECT_EQ(m->GetColor("_TintColor"), Color(0, 0.5f, 1, 1));
    EXPECT_EQ(m->MainTexture(), "textures/glow");
    EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(m->GetVector("_Wind"), Vec4(1, 2, 3, 4));
    EXPECT_EQ(m->GetTextureOffset("_MainTex"), Vec2(0, 0.5f));
    // Only an offset was given for this texture, so its scale keeps the neutral value.
    EXPECT_EQ(m->GetTextureScale("_MainTex"), Vec2(1, 1));
    EXPECT_TRUE(m->IsTransparent()) << "additive particles draw in the transparent queue";
    // Unset properties read as neutral values.
    EXPECT_EQ(m->GetColor("_EmissionColor"), Color::White());
    EXPECT_FLOAT_EQ(m->GetFloat("_Cutoff"), 0);
    EXPECT_EQ(m->GetTexture("_BumpMap"), "");
    EXPECT_FALSE(m->HasProperty("_Cutoff"));
    EXPECT_EQ(Materials::Get("materials/goalLight"), m) << "one shared object whichever name finds it";
    EXPECT_EQ(Materials::Get("materials/goalLight.json"), m);
    EXPECT_EQ(Materials::KeyOf(m), "goalLight");
}

TEST_F(MaterialTest, RenderQueueFollowsTheShaderUnlessSet) {
    Material m("Standard");
    EXPECT_EQ(m.RenderQueueValue(), RenderQueue::kGeometry);
    struct Case {
        const char* shader;
        int queue;
    } cases[] = {
        {"Legacy/Transparent/Diffuse", RenderQueue::kTransparent},
        {"Legacy/Transparent/Cutout/Diffuse", RenderQueue::kAlphaTest},
        {"Unlit/Cutout", RenderQueue::kAlphaTest},
        {"Mobile/Particles/Alpha Blended", RenderQueue::kTransparent},
        {"Mobile/Diffuse", RenderQueue::kGeometry},
    };
    // One material goes through all the shaders, so its queue has to follow each change. The
    // second case has both Transparent and Cutout in its name, and the alpha-test queue wins.
    for (const auto& c : cases) {
        m.SetShader(c.shader);
        EXPECT_EQ(m.RenderQueueValue(), c.queue) << c.shader;
    }
    // The shader is now Mobile/Diffuse, whose queue is geometry, so an overlay result can come
    // only from the explicit value.
    m.SetRenderQueue(RenderQueue::kOverlay);
    EXPECT_EQ(m.RenderQueueValue(), RenderQueue::kOverlay);
}

TEST_F(MaterialTest, BrokenOrMissingFilesAreClearErrors) {
    Write("materials/bad.json", R"({"colour": [1, 0, 0]})");
    Write("materials/badColor.json", R"({"colors": {"_TintColor": "#12"}})");
    // Find answers null for a name with no file, where Get throws for the same name.
    EXPECT_EQ(Materials::Find("nothing"), nullptr);
    struct Case {
        const char* key;
        const char* message;
    } cases[] = {
        {"nothing", "no material 'nothing' (looked for materials/nothing.json)"},
        {"bad", "materials/bad.json: unknown key 'colour'"},
        {"badColor", "materials/badColor.json: colour '_TintColor': bad colour"},
    };
    for (const auto& c : cases) {
        try {
            Materials::Get(c.key);
            // Reached only when Get returns instead of throwing; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << c.key;
        } catch (const ContentError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(MaterialTest, PerObjectCopiesLeaveTheSharedMaterialAlone) {
    Write("materials/grass.json", R"({"color": [0, 1, 0, 1]})");
    auto grass = Materials::Get("grass");
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(grass);
    b->SetSharedMaterial(grass);

    // Asking for material() is what makes the copy; sharedMaterial() hands back the shared object,
    // as it does for b below.
    MaterialPtr own = a->material();
    EXPECT_NE(own, grass);
    EXPECT_EQ(own->Name(), "grass (Instance)");
    EXPECT_EQ(own->GetMainColor(), Color(0, 1, 0, 1)) << "the copy starts with the shared properties";
    own->SetMainColor(Color(1, 0, 0, 1));
    EXPECT_EQ(a->material(), own) << "copied once";
    EXPECT_EQ(a->sharedMaterial(), own) << "the copy is what the renderer now draws with";
    EXPECT_TRUE(a->HasOwnMaterial());
    EXPECT_EQ(grass->GetMainColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(b->sharedMaterial(), grass);

    // Changing the shared material shows on every renderer still using it, not on the copy.
    grass->SetColor("_TintColor", Color(0, 0, 1, 1));
    EXPECT_EQ(b->sharedMaterial()->GetColor("_TintColor"), Color(0, 0, 1, 1));
    // The copy was taken before the tint was set on grass, so the property is unset here and reads
    // as white.
    EXPECT_EQ(a->material()->GetColor("_TintColor"), Color::White());

    // Putting a shared material back ends the copy.
    a->SetSharedMaterial(grass);
    EXPECT_FALSE(a->HasOwnMaterial());
    EXPECT_EQ(a->sharedMaterial(), grass);
}

TEST_F(MaterialTest, EveryMaterialSlotAndAssignedOwnMaterials) {
    auto red = Materials::Create("red");
    auto blue = Materials::Create("blue");
    EXPECT_EQ(Materials::Find("red"), red) << "made in code, findable by name";
    auto* r = GameObject::Create("r")->AddComponent<MeshRenderer>();
    // With no material assigned there is nothing to copy, and the result is null.
    EXPECT_EQ(r->material(), nullptr);
    r->SetSharedMaterials({red, blue});
    // Asking for the whole list copies both slots, not just the first.
    const auto& own = r->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], red);
    EXPECT_NE(own[1], blue);
    EXPECT_TRUE(r->HasOwnMaterial(1));

    auto mine = std::make_shared<Material>();
    r->SetMaterial(mine);
    EXPECT_EQ(r->material(), mine) << "an assigned material is not copied again";
}

}  // namespace
