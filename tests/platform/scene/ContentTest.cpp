/*
 * Builds scenes from JSON text and checks that the resulting components hold the values, materials
 * and meshes the text asked for. The fixture first writes a material and a mesh for the scenes to
 * refer to by name, then hands parsed text to the content builder under a fixed scene path, which
 * error messages are expected to repeat. Further tests cover copying built objects, render
 * settings that pass from one scene's component to the next, and the type registry's fields and
 * methods.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/RenderSettingsComponent.h"
#include "platform/scene/SkinnedMeshRenderer.h"
#include "platform/scene/TextMesh.h"
#include "platform/scene/TrailRenderer.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class SceneContent : public scenetest::SceneTest {
  protected:
    void SetUp() override {
        // The base set-up runs before the files are written, and the files must exist before a
        // test builds a scene that names them.
        SceneTest::SetUp();
        Write("materials/grass.json", R"({"color": [0, 1, 0, 1]})");
        // The two shapes get their indices from their order here: smile is 0 and frown is 1. Frown
        // moves no vertex but still counts as a shape, and the tests below rely on both facts.
        Write("meshes/face.obj", "v 0 0 0\nv 0 1 0\nv 1 0 0\nf 1 2 3\nshape smile\nd 2 0 1 0\nshape frown\n");
    }
    void Build(const std::string& text) {
        Content::BuildObjects(json::parse(text), "scenes/test.json", nullptr);
    }
    // Returns the message of a ContentError, or an empty string if the build succeeds. Other
    // exceptions, such as a JSON parse error, are not caught and fail the test, so a malformed
    // scene text cannot pass for the error being looked for.
    std::string BuildError(const std::string& text) {
        try {
            Build(text);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(SceneContent, ComponentsTakeTheirFieldsFromContent) {
    // The order of keys matters for the Head object: its weights come before its mesh, so they
    // arrive while the shape count is still unknown. The Label has a MeshRenderer but no
    // MeshFilter, which makes the text its only source of a box.
    Build(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [
        {"type": "Camera", "fieldOfView": 40, "orthographic": false, "rect": [0, 0, 0.5, 1],
         "cullingMask": 255, "clearFlags": "SolidColor", "backgroundColor": "#102030", "farClipPlane": 200}]},
      {"name": "Field", "scale": [2, 1, 2], "components": [
        {"type": "MeshFilter", "mesh": "Plane"},
        {"type": "MeshRenderer", "materials": ["grass", {"name": "lines", "color": "#ffffff"}],
         "sortingOrder": 3, "castShadows": false}]},
      {"name": "Head", "components": [
        {"type": "SkinnedMeshRenderer", "blendShapeWeights": [100, 0], "mesh": "face", "bones": ["neck"]}]},
      {"name": "Sun", "rotation": [50, -30, 0], "components": [
        {"type": "Light", "lightType": "Point", "intensity": 0.8, "color": [1, 0.9, 0.8],
         "shadows": "Soft"}]},
      {"name": "Label", "components": [
        {"type": "TextMesh", "text": "GOAL", "anchor": "MiddleCenter", "alignment": "Center", "fontSize": 40,
         "characterSize": 0.1, "color": "yellow"}, {"type": "MeshRenderer"}]},
      {"name": "Ball", "components": [
        {"type": "TrailRenderer", "time": 0.5, "startWidth": 0.3, "endWidth": 0}]}
    ]})");

    // Found through the MainCamera tag in the scene text, so this also shows that the tag was
    // applied.
    Camera* cam = Camera::Main();
    ASSERT_TRUE(cam);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 40);
    EXPECT_EQ(cam->rect, Rect(0, 0, 0.5f, 1));
    EXPECT_EQ(cam->cullingMask, 255);
    EXPECT_EQ(cam->clearFlags, CameraClearFlags::SolidColor);
    // The last hex pair of #102030 is blue: 0x30 is 48, and 48 / 255 is about 0.188.
    EXPECT_NEAR(cam->backgroundColor.b, 0x30 / 255.f, 1e-6f);
    EXPECT_FLOAT_EQ(cam->farClipPlane, 200);

    auto* field = engine->Find("Field");
    auto* fr = field->GetComponent<MeshRenderer>();
    EXPECT_EQ(field->GetComponent<MeshFilter>()->mesh, Meshes::Find("Plane"));
    ASSERT_EQ(fr->sharedMaterials().size(), 2u);
    EXPECT_EQ(fr->sharedMaterials()[0], Materials::Find("grass"));
    // Slot 1 was written inline as an object, slot 0 as the name of a material file. Both forms
    // can stand in the same list and keep their positions.
    EXPECT_EQ(fr->sharedMaterials()[1]->Name(), "lines");
    EXPECT_EQ(fr->sortingOrder, 3);
    EXPECT_FALSE(fr->castShadows);
    // The object is scaled by 2 in x and z, so the flat Plane mesh, 10 by 10, becomes 20 by 20
    // with no height.
    EXPECT_EQ(fr->WorldBounds().Size(), Vec3(20, 0, 20));
    fr->SetSharedMaterial(Materials::Find("grass"));  // content-filled slots carry no ownership marks
    EXPECT_EQ(fr->sharedMaterials()[0], Materials::Find("grass"));
    // The inline material belongs to the content that made it: it does not count as the renderer's
    // own copy, the kind that material() makes.
    EXPECT_FALSE(fr->HasOwnMaterial(1));

    auto* head = engine->Find("Head")->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(head->BlendShapeCount(), 2);
    EXPECT_FLOAT_EQ(head->GetBlendShapeWeight("smile"), 100) << "weights read before the mesh still count";
    EXPECT_EQ(head->bones, std::vector<std::string>{"neck"});

    auto* sun = engine->Find("Sun")->GetComponent<Light>();
    EXPECT_EQ(sun->type, LightType::Point);
    EXPECT_EQ(sun->shadows, LightShadows::Soft);
    EXPECT_EQ(Light::AllEnabled(), std::vector<Light*>{sun});

    auto* label = engine->Find("Label")->GetComponent<TextMesh>();
    EXPECT_EQ(label->text, "GOAL");
    EXPECT_EQ(label->anchor, TextAnchor::MiddleCenter);
    EXPECT_EQ(label->color, Color(1, 0.92f, 0.016f, 1));
    // The width is that of the four letters of GOAL: 4 * 0.4 * 0.6 = 0.96.
    EXPECT_NEAR(engine->Find("Label")->GetComponent<MeshRenderer>()->WorldBounds().Size().x, 4 * 0.4f * 0.6f,
                1e-5f);

    EXPECT_FLOAT_EQ(engine->Find("Ball")->GetComponent<TrailRenderer>()->time, 0.5f);
}

TEST_F(SceneContent, BadReferencesNameTheFileObjectAndField) {
    struct Case {
        const char* scene;
        const char* message;
    } cases[] = {
        {R"({"objects": [{"name": "Post", "components": [
             {"type": "MeshRenderer", "materials": ["steel"]}]}]})",
         "no material 'steel'"},
        {R"({"objects": [{"name": "Post", "components": [{"type": "MeshFilter", "mesh": "Teapot"}]}]})",
         "no mesh 'Teapot'"},
        {R"({"objects": [{"name": "Post", "components": [
             {"type": "MeshRenderer", "materials": [{"colr": 1}]}]}]})",
         "inline material: unknown key 'colr'"},
        {R"({"objects": [{"name": "Post", "components": [{"type": "Camera", "clearFlags": "Sky"}]}]})",
         "unknown value 'Sky'"},
        {R"({"objects": [{"name": "Post", "components": [{"type": "Camera", "rect": [0, 1]}]}]})",
         "expected a list of 4 numbers"},
    };
    // The path, the object's name and the cause are looked for separately, so the wording between
    // them may change without breaking the test.
    for (const auto& c : cases) {
        const std::string error = BuildError(c.scene);
        EXPECT_NE(error.find("scenes/test.json"), std::string::npos) << error;
        EXPECT_NE(error.find("Post"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // Checked after the whole loop, so an object left over from any of the failed builds would be
    // found. The objects were named before their component failed, which means a failing build has
    // to remove what it had begun.
    EXPECT_EQ(engine->Find("Post"), nullptr) << "a failed build leaves nothing behind";
}

TEST_F(SceneContent, CopiesShareSharedMaterialsAndCarryOwnOnes) {
    Build(R"({"objects": [{"name": "Block", "components": [
        {"type": "MeshFilter", "mesh": "Cube"}, {"type": "MeshRenderer", "materials": ["grass"]}]}]})");
    auto* original = engine->Find("Block");
    // This copy is taken before the original asks for its own material, so both still point at the
    // shared grass material.
    auto* copy = Content::Instantiate(original);
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->sharedMaterial(), Materials::Find("grass"));
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->mesh, Meshes::Find("Cube"));

    // Asking for material() gives the renderer its own material, so the red goes there and not
    // into grass. A copy made from now on must start red, and its shared material is no longer
    // grass.
    original->GetComponent<MeshRenderer>()->material()->SetMainColor(Color(1, 0, 0, 1));
    auto* second = Content::Instantiate(original);
    const MaterialPtr own = second->GetComponent<MeshRenderer>()->sharedMaterial();
    EXPECT_NE(own, Materials::Find("grass"));
    EXPECT_EQ(own->GetMainColor(), Color(1, 0, 0, 1)) << "an own material travels with the copy";

    // A mesh made in code survives the copy too.
    auto made = std::make_shared<Mesh>();
    made->name = "made";
    original->GetComponent<MeshFilter>()->mesh = made;
    // The mesh was never registered under its name, so a copy that looked meshes up by name would
    // lose it. The comparison is of pointers: original and copy share one mesh.
    EXPECT_EQ(Content::Instantiate(original)->GetComponent<MeshFilter>()->mesh, made);
}

TEST_F(SceneContent, RenderSettingsApplyWhenTheSceneLoadsAndReleaseTheLightmap) {
    Build(R"({"objects": [{"name": "Settings", "components": [{"type": "RenderSettingsComponent",
        "skybox": "skyDay", "ambientMode": "Trilight", "ambientSkyColor": [0.5, 0.6, 0.7],
        "ambientEquatorColor": "#808080", "ambientGroundColor": "black", "fog": true,
        "fogColor": [0.8, 0.8, 0.9],
        "fogDensity": 0.02, "fogMode": "Exponential", "lightmapPath": "lightmaps/stadium1"}]}]})");
    const RenderSettings& rs = RenderSettings::Current();
    EXPECT_EQ(rs.skybox, "skyDay");
    EXPECT_EQ(rs.ambientMode, AmbientMode::Trilight);
    EXPECT_EQ(rs.ambientSkyColor, Color(0.5f, 0.6f, 0.7f, 1));
    EXPECT_EQ(rs.ambientGroundColor, Color::Black());
    EXPECT_TRUE(rs.fog);
    EXPECT_FLOAT_EQ(rs.fogDensity, 0.02f);
    EXPECT_EQ(rs.fogMode, FogMode::Exponential);
    EXPECT_EQ(rs.lightmapColorTexture, "lightmaps/stadium1");

    auto* settings = engine->Find("Settings");
    // Deactivating the object clears only the lightmap path; fog and the other values stay in
    // force, as the next two checks show.
    settings->SetActive(false);
    EXPECT_EQ(RenderSettings::Current().lightmapColorTexture, "") << "disabled: the lightmap is let go";
    EXPECT_TRUE(RenderSettings::Current().fog) << "the rest stays until other settings come";

    // A later scene's settings win, and the old component does not take their lightmap away.
    settings->SetActive(true);
    // Puts the first component's lightmap back in force, so that the Night scene really has
    // something to replace.
    settings->GetComponent<RenderSettingsComponent>()->Apply();
    Build(R"({"objects": [{"name": "Night", "components": [{"type": "RenderSettingsComponent",
        "lightmapPath": "lightmaps/night"}]}]})");
    // The old component may clear the lightmap only while the current one is its own. By now the
    // current path is the night one, so switching the old object off must leave it alone.
    settings->SetActive(false);
    EXPECT_EQ(RenderSettings::Current().lightmapColorTexture, "lightmaps/night");
    // The Night component says nothing about fog, yet fog is off: applying settings replaces the
    // whole set, with defaults for the fields left out, and does not merge into the earlier
    // values.
    EXPECT_FALSE(RenderSettings::Current().fog);
}

TEST_F(SceneContent, RegistrationDeclaresFieldsThroughTheBaseAndMethods) {
    RegisterSceneTypes();  // again: harmless
    const TypeInfo* trail = TypeRegistry::Instance().Find("TrailRenderer");
    ASSERT_TRUE(trail);
    // Fields are looked up through the base type, so a field declared once on Renderer is found on
    // TrailRenderer too.
    EXPECT_TRUE(trail->FindField("materials")) << "inherited from Renderer";
    EXPECT_TRUE(trail->FindMethod("Clear"));
    // An empty create marks a type that can be looked up and inherited from but not placed in a
    // scene.
    EXPECT_FALSE(TypeRegistry::Instance().Find("Renderer")->create) << "only concrete renderers are placed";

    auto* go = GameObject::Create("face");
    auto* skin = go->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMeshByName("face");
    // The message carries one value, while the call through the registry below passes two. Nothing
    // is checked right after it; the test only needs it to return so that the full call can
    // follow.
    go->SendMessage("SetBlendShapeWeight", Value(1));
    const MethodInfo* set = TypeRegistry::Instance().FindMethod(*skin, "SetBlendShapeWeight");
    ASSERT_TRUE(set);
    // Index 1 is frown, the second shape in the mesh file, so the weight of 40 must be readable
    // under that name. The arguments go in the method's own order, index first and then weight.
    set->invoke(*skin, {Value(1), Value(40.f)});
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight("frown"), 40);
}

}  // namespace
