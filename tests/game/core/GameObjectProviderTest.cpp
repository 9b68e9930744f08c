/*
 * Exercises the two providers that hand out game objects: one stocks live objects by name and
 * opens, closes or destroys them, the other stocks templates and makes copies of them. The
 * fixtures create providers inside an engine batch, so that their lists are filled before Awake
 * reads them. Destruction is deferred, so tests advance frames before checking that something is
 * gone. Time scale and content directory are global, and whoever changes them sets them back.
 */
#include <gtest/gtest.h>

#include "game/core/GameObjectProvider.h"
#include "game/core/KvObject.h"
#include "game/core/ObjectProviderTypes.h"
#include "game/core/PrefabProvider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/fsm/StateGraphRunner.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Remembers which lifecycle call reached it, so a test sees the provider chose the KvObject path.
struct Screen : KvObject {
    // Calls in order of arrival. The overloads record different text, so a test can tell whether
    // an argument was passed on.
    std::vector<std::string> calls;
    void Startup() override {
        calls.push_back("Startup");
        KvObject::Startup();
    }
    // The base call is qualified and takes no argument, so it does not go through the override
    // above, and one opening leaves one entry in calls.
    void Startup(const Value& arg) override {
        calls.push_back("Startup:" + arg.AsString());
        KvObject::Startup();
    }
    void Quit() override {
        calls.push_back("Quit");
        KvObject::Quit();
    }
    // Does not call the base class, so killing a Screen only leaves a record of the call.
    void Kill() override { calls.push_back("Kill"); }
};

class ProviderTest : public testsupport::EngineTest {
  protected:
    // A provider whose prepared list holds `objs`, created the way a scene file creates it: fields
    // first, then Awake.
    GameObjectProvider* MakeProvider(const std::vector<GameObject*>& objs, GameObject* anchor = nullptr) {
        // Without the batch AddComponent could run Awake at once, while preparedObjects and
        // grabAnchor are still empty.
        engine->BeginBatch();
        auto* p = GameObject::Create("provider")->AddComponent<GameObjectProvider>();
        for (auto* o : objs) p->preparedObjects.emplace_back(o);
        if (anchor) p->grabAnchor.emplace_back(anchor);
        engine->EndBatch();
        return p;
    }
};

TEST_F(ProviderTest, HandsOutObjectsOfOneNameInTurnAndStocksEachOnce) {
    auto* a = GameObject::Create("selectBall");
    auto* b = GameObject::Create("selectBall");
    auto* c = GameObject::Create("selectBall");
    // The second a and the null entry are dropped while stocking: five entries become a list of
    // three.
    auto* p = MakeProvider({a, b, c, a, nullptr});
    ASSERT_EQ(GameObjectProvider::Instance(), p);
    EXPECT_FALSE(p->gameObject()->ActiveSelf()) << "the holder switches itself off";
    ASSERT_EQ(p->GetObjectList("selectBall")->size(), 3u);
    std::vector<GameObject*> got;
    for (int i = 0; i < 4; ++i) got.push_back(p->GetObject("selectBall"));
    // The fourth request wraps round to a, so handing an object out does not take it off the list.
    EXPECT_EQ(got, (std::vector<GameObject*>{a, b, c, a}));
    EXPECT_EQ(p->GetObject("missing"), nullptr);
    EXPECT_EQ(p->GetObjectList("missing"), nullptr);

    b->SetActive(false);
    // With a and c still active, b is the only candidate. Once it is removed from stock, the same
    // question has no answer, although b itself still exists.
    EXPECT_EQ(p->GetObjectNotActive("selectBall"), b);
    p->RemoveObject(b);
    EXPECT_EQ(p->GetObjectNotActive("selectBall"), nullptr);
    // The shared cursor never runs off the end of a list that shrank.
    for (int i = 0; i < 3; ++i) EXPECT_NE(p->GetObject("selectBall"), nullptr);
}

TEST_F(ProviderTest, OpensAndClosesThroughKvObjectOrTheActiveFlag) {
    auto* cover = GameObject::Create("coverInteract");
    cover->SetActive(false);
    auto* screenObj = GameObject::Create("shop");
    auto* screen = screenObj->AddComponent<Screen>();
    screenObj->SetActive(false);
    auto* p = MakeProvider({cover, screenObj});

    // The cover has no KvObject, so opening and closing it just flips its active flag.
    p->StartupObject("coverInteract");
    EXPECT_TRUE(cover->ActiveSelf());
    p->QuitObject("coverInteract");
    EXPECT_FALSE(cover->ActiveSelf());

    p->StartupObject("shop", Value("deck"));
    // Opening an object that is already open reaches its KvObject again; it is not filtered by the
    // active flag.
    p->StartupObject("shop");
    p->QuitObject("shop");
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"Startup:deck", "Startup", "Quit"}));
    EXPECT_FALSE(screenObj->ActiveSelf());

    // Forced disabling skips the KvObject.
    p->StartupObject("shop");
    // The flag goes off, yet no second "Quit" is recorded: the last call stays "Startup". Any
    // cleanup a screen does in Quit is therefore skipped on this path.
    p->DisableObject("shop");
    EXPECT_FALSE(screenObj->ActiveSelf());
    EXPECT_EQ(screen->calls.back(), "Startup");

    // The object is inactive by now, and its KvObject must still be found and told.
    p->KillObject("shop");
    EXPECT_EQ(screen->calls.back(), "Kill");
    p->StartupObject("nothing stocked");  // no effect, no error
}

TEST_F(ProviderTest, ExceptedObjectsAreNeverTouched) {
    auto* keep = GameObject::Create("hud");
    // The tag guards in both directions: a tagged object that is on must stay on, and one that is
    // off must not be opened. Hence one object of each kind under the same name.
    keep->SetTag(kGOPExceptTag);
    auto* hidden = GameObject::Create("hud");
    hidden->SetTag(kGOPExceptTag);
    hidden->SetActive(false);
    auto* p = MakeProvider({keep, hidden});
    p->QuitObject("hud");
    p->DisableAllActivedObject();
    p->QuitAllActivedObject();
    p->StartupObject("hud");
    p->KillObject("hud");
    // Gives a deferred destruction time to happen, so that the check on the list entry below means
    // something.
    Frames(2);
    EXPECT_TRUE(keep->ActiveSelf());
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_EQ(p->GetObjectList("hud")->at(0).Get(), keep) << "not destroyed";
}

TEST_F(ProviderTest, BulkCloseSkipsTheNamesAskedFor) {
    auto* a = GameObject::Create("main");
    auto* b = GameObject::Create("shop");
    auto* c = GameObject::Create("toast");
    auto* p = MakeProvider({a, b, c});
    // The skip list holds object names; "toast" stays open while the other two close.
    p->QuitAllActivedObject({"toast"});
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(c->ActiveSelf());
    // Opened again so that the second bulk call has something to skip. This time "main" is spared
    // and "toast", left open by the first call, goes off.
    a->SetActive(true);
    p->DisableAllActivedObject({"main"});
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_FALSE(c->ActiveSelf());
}

TEST_F(ProviderTest, ChildFormsReachDirectChildren) {
    auto* parent = GameObject::Create("panel");
    auto* child = GameObject::Create("row");
    child->transform()->SetParent(parent->transform());
    auto* grandChild = GameObject::Create("cell");
    grandChild->transform()->SetParent(child->transform());
    auto* p = MakeProvider({parent});
    p->QuitChildObject("panel");
    EXPECT_FALSE(parent->ActiveSelf());
    EXPECT_FALSE(child->ActiveSelf());
    // ActiveSelf is the object's own flag, not its visibility within the hierarchy. The cell keeps
    // its flag because only the named object and its direct children are switched.
    EXPECT_TRUE(grandChild->ActiveSelf());
    p->StartupChildObject("panel", Value(3));
    EXPECT_TRUE(parent->ActiveSelf());
    // The row was inactive when this call came, so the walk over children must include inactive
    // ones.
    EXPECT_TRUE(child->ActiveSelf());
}

TEST_F(ProviderTest, KillDestroysLaterWhileTimeRunsAndAtOnceWhenStopped) {
    auto* runningFx = GameObject::Create("fx");
    auto* p = MakeProvider({runningFx});
    p->KillObject("fx");
    Frames(1);
    EXPECT_EQ(p->GetObjectList("fx")->size(), 1u) << "the entry stays";
    // List entries are handles, which read as null after the object is destroyed. Code that walks
    // such a list has to check each entry, since its size does not shrink.
    EXPECT_EQ(p->GetObjectList("fx")->at(0).Get(), nullptr) << "and reads as none once destroyed";
    EXPECT_EQ(p->GetObject("fx"), nullptr);

    // With time stopped, a delay measured in game time would never run out, so the kill must not
    // depend on one. The object is stocked by hand with InsertObject because the provider already
    // exists.
    Time::SetTimeScale(0);
    auto* frozen = GameObject::Create("frozen");
    p->InsertObject(frozen);
    p->KillObject("frozen");
    Frames(1);
    EXPECT_EQ(p->GetObjectList("frozen")->at(0).Get(), nullptr);
    // The time scale is global and would otherwise stay at zero for whatever runs next.
    Time::SetTimeScale(1);
}

TEST_F(ProviderTest, AnchorsAndMachinesAreStockedAtCreationAndASecondProviderLeaves) {
    auto* anchor = GameObject::Create("UIRoot");
    // The children of an anchor are stocked under their own names, which is what the lookups of
    // "main" and "shop" below rely on.
    for (const char* n : {"main", "shop"}) GameObject::Create(n)->transform()->SetParent(anchor->transform());
    testsupport::TempDir dir;
    Resources::SetContentDir(dir.Path());
    dir.Write("graphs/idle.json", R"({"name": "idle", "start": "A", "states": {"A": {}}})");
    // The runner's graph path and both provider lists must be set before either component wakes.
    engine->BeginBatch();
    auto* machineObj = GameObject::Create("mainFsm");
    auto* runner = machineObj->AddComponent<fsm::StateGraphRunner>();
    runner->graph = "graphs/idle.json";
    auto* p = GameObject::Create("provider")->AddComponent<GameObjectProvider>();
    p->grabAnchor.emplace_back(anchor);
    p->preparedFSM.emplace_back(runner);
    engine->EndBatch();
    EXPECT_NE(p->GetObject("main"), nullptr);
    EXPECT_NE(p->GetObject("shop"), nullptr);
    // Machines are found by the name of their game object, "mainFsm", not by the name "idle"
    // written in the graph.
    EXPECT_EQ(p->GetFSM("mainFsm"), runner);
    EXPECT_EQ(p->GetFSM("other"), nullptr);

    auto* holder = GameObject::Create("second");
    holder->AddComponent<GameObjectProvider>();
    // Removal of the surplus component is deferred, so a frame has to pass before it is gone.
    Frames(1);
    EXPECT_EQ(GameObjectProvider::Instance(), p);
    EXPECT_EQ(holder->GetComponent<GameObjectProvider>(), nullptr) << "the component goes";
    EXPECT_FALSE(holder->DestroyRequested()) << "its object stays";
    // The content directory is global and must not go on pointing at this test's own directory.
    Resources::SetContentDir("");
}

class PrefabTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetContentDir(dir.Path());
        // Component types must be registered before a template naming them is instanced; the first
        // template asks for a "KvObject".
        RegisterLifecycleTypes();
        RegisterObjectProviderTypes();
        dir.Write("templates/ui/dlg.json", R"({"name": "dlg", "components": [{"type": "KvObject"}]})");
        dir.Write("templates/fx/dlg.json", R"({"name": "dlg2"})");
        dir.Write("templates/review.json", R"({"name": "review"})");
    }
    // The engine goes down first, so the content directory is still in place while its objects are
    // torn down.
    void TearDown() override {
        EngineTest::TearDown();
        Resources::SetContentDir("");
    }
    PrefabProvider* MakeProvider() {
        engine->BeginBatch();
        auto* p = GameObject::Create("prefabs")->AddComponent<PrefabProvider>();
        // Two paths end in "dlg". Their order matters, since a single lookup answers with the
        // earlier one, templates/ui/dlg.
        p->prefabObject = {TemplateRef{"templates/ui/dlg"}, TemplateRef{"templates/review"},
                           TemplateRef{"templates/fx/dlg"}};
        engine->EndBatch();
        return p;
    }
    // A fixture member, so the directory outlives TearDown and is there for the whole test.
    testsupport::TempDir dir;
};

TEST_F(PrefabTest, LooksTemplatesUpByTheLastPartOfTheirPath) {
    auto* p = MakeProvider();
    ASSERT_TRUE(p->GetPrefabObject("dlg"));
    EXPECT_EQ(p->GetPrefabObject("dlg")->path, "templates/ui/dlg");
    EXPECT_EQ(p->GetPrefabObjects("dlg")->size(), 2u);
    EXPECT_FALSE(p->GetPrefabObject(""));
    EXPECT_FALSE(p->GetPrefabObjects("missing").has_value()) << "none, not an empty list";
    EXPECT_EQ(p->InstancePrefab("missing"), nullptr);
}

TEST_F(PrefabTest, InstancesUnderAParentAndStartsTheCopyWithTheArgument) {
    auto* p = MakeProvider();
    auto* anchor = GameObject::Create("anchor");
    anchor->SetTag("UIAnchor");
    anchor->transform()->SetPosition({5, 0, 0});
    GameObject* copy = p->InstancePrefab("dlg", Value(1), "UIAnchor");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->Parent(), anchor->transform());
    // The anchor stands at x = 5, and the copy is placed at its parent's origin rather than
    // keeping a world position of its own.
    EXPECT_EQ(copy->transform()->LocalPosition(), Vec3(0));

    GameObject* placed = p->InstancePrefab("review", Vec3(1, 2, 3), Quat(1, 0, 0, 0), std::nullopt, anchor);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform()->LocalPosition(), Vec3(1, 2, 3));
    // The given position is local to the parent: 5 + 1 = 6 on x, with y and z unchanged.
    EXPECT_EQ(placed->transform()->Position(), Vec3(6, 2, 3));
}

TEST_F(PrefabTest, ABrokenTemplateAnswersNoObjectAndASecondProviderRemovesItsObject) {
    auto* first = MakeProvider();
    EXPECT_EQ(PrefabProvider::InstancePrefab(TemplateRef{"templates/none"}), nullptr);
    EXPECT_EQ(PrefabProvider::InstancePrefab(TemplateRef{}), nullptr);
    // Held through a handle because the object is destroyed within the next frame; a raw pointer
    // would dangle, while the handle turns false.
    Handle<GameObject> other(GameObject::Create("other"));
    other->AddComponent<PrefabProvider>();
    Frames(1);
    EXPECT_EQ(PrefabProvider::Instance(), first);
    EXPECT_FALSE(other) << "a second template provider takes its whole object with it";

    // The object provider's resource form goes through the same path.
    auto* gop = GameObject::Create("gop")->AddComponent<GameObjectProvider>();
    GameObject* r = gop->InstanceResource("templates/review", std::nullopt, std::string());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(gop->InstanceResource("templates/none", std::nullopt, std::string()), nullptr);
}

}  // namespace
