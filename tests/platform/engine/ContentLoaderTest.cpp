/*
 * Checks how scene and template JSON, and live objects, are turned into new objects. Component
 * types are registered by name, the loader fills their fields and references from the JSON, and
 * only then does Awake run. Awake and Ping write to a shared log, through which the tests see what
 * ran and what it saw. The types must be registered and the content directory set before a test
 * builds anything, which SetUp does.
 */
#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeRegistry.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;
using testsupport::Log;
using json = nlohmann::json;

namespace {

// Scenes give the mode as a number, so the order of the names matters: 1 means Run.
enum class Mode { Idle, Run };

// Test component with a field for each kind of value the loader has to convert: numbers, text,
// vector, colour, enum, list, object reference and template reference.
struct Mover : Component {
    float speed = 1;
    int count = 0;
    std::string label;
    Vec3 offset{0};
    Color tint = Color::White();
    Mode mode = Mode::Idle;
    std::vector<int> steps;
    Handle<GameObject> target;
    TemplateRef spawn;
    // Logs the target as it stands at wake time, so a reference wired after Awake would show up as
    // none.
    void Awake() override { Log().push_back("Awake " + Name() + " target=" + (target ? target->Name() : "none")); }
    // Twice has a parameter and a result and Ping has neither, which covers both shapes of
    // registered method.
    int Twice(int v) { return v * 2; }
    void Ping() { Log().push_back("ping " + Name()); }
};

// Refers to a component instead of an object. The JSON still names an object, and the loader has
// to find the Mover on it.
struct Follower : Component {
    Handle<Mover> mover;
};

// The registered strings are the names used in scenes and for calls by name. A new field on Mover
// must be added here too, or a scene that sets it fails with an unknown field error.
void Register() {
    auto& r = TypeRegistry::Instance();
    r.Register<Mover>("Mover")
        .Field("speed", &Mover::speed)
        .Field("count", &Mover::count)
        .Field("label", &Mover::label)
        .Field("offset", &Mover::offset)
        .Field("tint", &Mover::tint)
        .Field("mode", &Mover::mode)
        .Field("steps", &Mover::steps)
        .Field("target", &Mover::target)
        .Field("spawn", &Mover::spawn)
        .Method("Twice", &Mover::Twice)
        .Method("Ping", &Mover::Ping);
    r.Register<Follower>("Follower").Field("mover", &Follower::mover);
}

class ContentLoader : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Register();
        Resources::SetContentDir(dir.Path());
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The directory setting belongs to Resources and would outlive the fixture, so the path of
        // this test is not left in place for later ones.
        Resources::SetContentDir("");
    }
    // Builds the scene and returns the text of the ContentError, or an empty string if nothing was
    // thrown, which matches none of the expected messages. Other exceptions, such as a JSON syntax
    // error, pass through and fail the test.
    std::string ErrorOf(const std::string& sceneText) {
        try {
            Content::BuildObjects(json::parse(sceneText), "scenes/test.json", engine->ActiveScene());
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
    testsupport::TempDir dir;
};

TEST_F(ContentLoader, BuildsObjectsFieldsAndReferencesBeforeAwake) {
    // The references run both ways: A points to B/C, which comes later in the list, and C points
    // back to A. They can be resolved only once all the objects exist.
    Content::BuildObjects(json::parse(R"({"objects": [
        {"name": "A", "tag": "Player", "layer": "UI", "position": [1, 2, 3], "rotation": [0, 90, 0],
         "components": [{"type": "Mover", "speed": 2.5, "count": 3, "label": "hi", "offset": [1, 0, 0],
                         "tint": "#ff0000", "mode": 1, "steps": [1, 2], "target": {"object": "B/C"}}],
         "children": [{"name": "Child", "active": false, "components": [{"type": "Mover"}]}]},
        {"name": "B", "children": [{"name": "C", "components": [{"type": "Follower", "mover": {"object": "A"}}]}]}
    ]})"), "scenes/test.json", engine->ActiveScene());
    GameObject* a = engine->Find("A");
    ASSERT_NE(a, nullptr);
    auto* m = a->GetComponent<Mover>();
    EXPECT_EQ(m->speed, 2.5f);
    EXPECT_EQ(m->count, 3);
    EXPECT_EQ(m->label, "hi");
    // Six hex digits give a colour with full alpha.
    EXPECT_EQ(m->tint, Color(1, 0, 0, 1));
    EXPECT_EQ(m->mode, Mode::Run);
    EXPECT_EQ(m->steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(m->target.Get(), engine->Find("B/C"));
    EXPECT_EQ(a->Tag(), "Player");
    EXPECT_EQ(a->Layer(), 5);
    // Rotation is in degrees: a quarter turn about y swings the forward axis onto +x. The
    // tolerance allows for rounding in the rotation.
    EXPECT_NEAR(a->transform()->Forward().x, 1.f, 1e-5f);
    EXPECT_EQ(engine->Find("B/C")->GetComponent<Follower>()->mover.Get(), m);
    // Awake saw the wired reference; the inactive child has not woken.
    EXPECT_EQ(Log(), (std::vector<std::string>{"Awake A target=C"}));
}

TEST_F(ContentLoader, ErrorsNameFileObjectComponentAndField) {
    // The expected text narrows from file to object to component to field, as far as the mistake
    // can be placed. In the row with two stray keys Scale is reported, although zoom is written
    // first, because nlohmann::json keeps keys sorted and capitals sort before small letters.
    struct Case {
        const char* scene;
        const char* message;
    } cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "scenes/test.json: object 'A': component 'Nope': unknown component type"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Mover", "sped": 1}]}]})",
         "scenes/test.json: object 'A': component 'Mover': field 'sped': unknown field"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Mover", "speed": "fast"}]}]})",
         "scenes/test.json: object 'A': component 'Mover': field 'speed': expected a number"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Mover", "count": 1.5}]}]})",
         "scenes/test.json: object 'A': component 'Mover': field 'count': expected a whole number"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Mover", "target": {"object": "Z"}}]}]})",
         "scenes/test.json: object 'A': component 'Mover': field 'target': no object at 'Z'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Mover", "offset": [1, 2]}]}]})",
         "scenes/test.json: object 'A': component 'Mover': field 'offset': expected a list of 3 numbers"},
        {R"({"objects": [{"name": "A", "layer": "Nowhere"}]})", "scenes/test.json: object 'A': unknown layer \"Nowhere\""},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "scenes/test.json: object 'A': unknown key 'colour'"},
        // Keys match exactly (the length of a known one is not enough); the first stray one is named.
        {R"({"objects": [{"name": "A", "zoom": 1, "Scale": [1, 1, 1]}]})", "scenes/test.json: object 'A': unknown key 'Scale'"},
        {R"({"objects": [{"name": "A", "template": 5}]})", "scenes/test.json: object 'A': 'template' must be a path"},
        {R"({"objects": [{"name": "A", "children": {"name": "B"}}]})", "scenes/test.json: object 'A': 'children' must be a list"},
        {R"({"objects": [{"name": "A", "template": "templates/missing"}]})",
         "scenes/test.json: object 'A': template 'templates/missing': templates/missing.json: file not found"},
        {R"({"things": []})", "scenes/test.json: a scene needs an \"objects\" list"},
    };
    for (const auto& c : cases) {
        const std::string err = ErrorOf(c.scene);
        // Only the start of the message is compared, so it may go on with further detail, while a
        // shorter or different one fails.
        EXPECT_EQ(err.substr(0, std::string(c.message).size()), c.message) << c.scene;
        // The rows share one engine, so an object left over from a failed load is caught before
        // the next row runs.
        EXPECT_EQ(engine->ObjectCount(), 0u) << "a failed load leaves nothing behind: " << c.scene;
    }
    // Mover logs in Awake, so the empty log shows that rows with a valid Mover type but a bad
    // field did not wake it.
    EXPECT_TRUE(Log().empty()) << "nothing awoke";
}

TEST_F(ContentLoader, TemplatesInstanceWithOverridesAndInternalReferences) {
    // The inner reference starts at the template's own root name. It must still find the Shadow of
    // an instance that is called Ball2 in the scene.
    dir.Write("templates/ball.json", R"({"name": "Ball", "tag": "Ball",
        "components": [{"type": "Mover", "speed": 4, "target": {"object": "Ball/Shadow"}}],
        "children": [{"name": "Shadow"}]})");
    // Component entries are matched to the template by type: the Mover entry changes the existing
    // Mover, and the Follower, which the template lacks, is added. The Follower refers to the
    // instance by its new name.
    Content::BuildObjects(json::parse(R"({"objects": [
        {"template": "templates/ball", "name": "Ball2", "position": [0, 1, 0],
         "components": [{"type": "Mover", "count": 7}, {"type": "Follower", "mover": {"object": "Ball2"}}]}
    ]})"), "scenes/test.json", engine->ActiveScene());
    GameObject* b = engine->Find("Ball2");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Tag(), "Ball");
    EXPECT_EQ(b->GetComponents<Mover>().size(), 1u) << "override edits the template's component";
    auto* m = b->GetComponent<Mover>();
    // The speed comes from the template and the count from the override, so an override replaces
    // just the fields it lists.
    EXPECT_EQ(m->speed, 4.f);
    EXPECT_EQ(m->count, 7);
    EXPECT_EQ(m->target->Name(), "Shadow");
    EXPECT_EQ(b->GetComponent<Follower>()->mover.Get(), m);

    GameObject* clone = Content::Instantiate(TemplateRef{"templates/ball"});
    EXPECT_EQ(clone->Name(), "Ball(Clone)");
    // Ball2 has a Shadow as well at this point, so checking the parent shows that the reference
    // leads to the clone's own child.
    EXPECT_EQ(clone->GetComponent<Mover>()->target->transform()->Parent(), clone->transform());
}

TEST_F(ContentLoader, LiveCopiesPointInsideTheCopy) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Kid");
    auto* outside = GameObject::Create("Outside");
    child->transform()->SetParent(root->transform());
    auto* m = root->AddComponent<Mover>();
    m->speed = 9;
    // The three references cover each direction: Root points down to Kid, Kid's Follower points up
    // to Root's Mover, and Kid's Mover points to an object outside the copied tree.
    m->target.Reset(child);
    auto* f = child->AddComponent<Follower>();
    f->mover.Reset(m);
    auto* m2 = child->AddComponent<Mover>();
    m2->target.Reset(outside);
    GameObject* copy = Content::Instantiate(root);
    auto* cm = copy->GetComponent<Mover>();
    EXPECT_EQ(copy->Name(), "Root(Clone)");
    EXPECT_EQ(cm->speed, 9.f);
    EXPECT_EQ(cm->target->transform()->Parent(), copy->transform());
    GameObject* copyKid = copy->transform()->GetChild(0)->gameObject();
    // The upward reference must lead to the copied Mover, not to the one on the original Root.
    EXPECT_EQ(copyKid->GetComponent<Follower>()->mover.Get(), cm);
    // A target outside the copied tree has no counterpart in the copy, so the reference keeps the
    // original object.
    EXPECT_EQ(copyKid->GetComponent<Mover>()->target.Get(), outside);
}

TEST_F(ContentLoader, MethodsAndMessagesByName) {
    auto* go = GameObject::Create("M");
    auto* m = go->AddComponent<Mover>();
    const MethodInfo* twice = TypeRegistry::Instance().FindMethod(*m, "Twice");
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->paramKinds, std::vector<ValueKind>{ValueKind::Int});
    EXPECT_EQ(twice->returnKind, ValueKind::Int);
    // Arguments and result travel as Value, so the caller needs no knowledge of the C++ signature:
    // 21 goes in and 42 comes out.
    EXPECT_EQ(twice->invoke(*m, {Value(21)}).AsInt(), 42);
    // The result tells whether the message found a method. An unknown name gives false and is not
    // an error.
    EXPECT_TRUE(go->SendMessage("Ping"));
    EXPECT_FALSE(go->SendMessage("Nothing"));
    EXPECT_EQ(Log().back(), "ping M");
    EXPECT_EQ(m->TypeName(), "Mover");
}

}  // namespace
