/*
 * Checks how named pools are made, found, listed and dropped through the static registry, and what
 * happens to them when a scene or the whole engine goes. Pools arise here by indexing, by Create
 * with a lifetime, or from SpawnPool components in scene JSON. Objects expected to die are held by
 * Handle, which can still be tested afterwards, while raw pointers are kept for those that must
 * survive.
 */
#include "platform/pool/PoolManager.h"

#include <gtest/gtest.h>

#include "PoolFixture.h"
#include "platform/engine/Engine.h"

using namespace engine;
using pool::PoolLifetime;
using pool::SpawnPool;

namespace {

using PoolManagerTest = pooltest::PoolTest;

TEST_F(PoolManagerTest, IndexingMakesAPoolOnceAndDestroyFreesTheName) {
    EXPECT_FALSE(Pools().Exists("audio"));
    EXPECT_EQ(Pools().Find("audio"), nullptr);
    // Indexing makes a missing pool, where Exists and Find only report on it. Indexing again must
    // give the same object, so the addresses are compared.
    SpawnPool& made = Pools()["audio"];
    EXPECT_TRUE(Pools().Exists("audio"));
    EXPECT_EQ(&Pools()["audio"], &made);
    EXPECT_EQ(made.PoolName(), "audio");

    Handle<GameObject> sound(made.Spawn(pop));
    ASSERT_TRUE(Pools().Destroy("audio"));
    EXPECT_FALSE(Pools().Exists("audio"));
    // The name is free as soon as Destroy returns, but the instance is checked only once the
    // queued destroys have run.
    engine->FlushDestroys();
    EXPECT_FALSE(sound) << "a live instance under the pool goes with it";
    EXPECT_FALSE(Pools().Destroy("audio"));
    Pools()["audio"];
    EXPECT_TRUE(Pools().Exists("audio"));
}

TEST_F(PoolManagerTest, PoolsOfAnEngineThatIsGoneReadAsMissing) {
    Pools()["fx"];
    // Resetting first ends the old engine before the next is built. Assigning directly would
    // construct the new one while the old was still alive.
    engine.reset();
    engine = std::make_unique<Engine>();
    EXPECT_FALSE(Pools().Exists("fx"));
    EXPECT_TRUE(Pools().Names().empty());
}

TEST_F(PoolManagerTest, PersistentPoolKeepsItsSoundsAcrossASceneLoadWhileScenePoolsGo) {
    ASSERT_TRUE(engine->LoadScene("one"));
    SpawnPool& audio = Pools().Create("audio", PoolLifetime::Persistent);
    SpawnPool& blocks = Pools()["block"];
    GameObject* playing = audio.Spawn(pop, Vec3(1, 0, 0), Quat(1, 0, 0, 0));
    // Spawned under a scene object: it belongs to that scene, persistent pool or not.
    Handle<GameObject> onAnchor(audio.Spawn(pop, engine->Find("Anchor")->transform()));
    // This becomes the pool's one spare before the load, so the Spawn after the load has to return
    // this very pointer.
    GameObject* parked = audio.Spawn(pop);
    audio.Despawn(parked);
    Handle<GameObject> block(blocks.Spawn(pop));

    // The load is asked for during a frame, as the game does it.
    struct Loader : Component {
        void Update() override {
            // The flag keeps a later Update from asking for the load again.
            if (!done) Engine::Current().LoadScene("two");
            done = true;
        }
        bool done = false;
    };
    engine->Find("Anchor")->AddComponent<Loader>();
    Frames(1);
    ASSERT_EQ(engine->ActiveScene()->name, "two");

    ASSERT_TRUE(Pools().Exists("audio"));
    EXPECT_EQ(Pools().Find("audio"), &audio);
    EXPECT_TRUE(audio.IsSpawned(playing));
    EXPECT_TRUE(playing->ActiveInHierarchy());
    EXPECT_FALSE(onAnchor);
    // Three instances were spawned from this pool: one was parked and one went with the anchor's
    // scene, which leaves only the playing one.
    EXPECT_EQ(audio.SpawnedCount(), 1);
    EXPECT_EQ(audio.Spawn(pop), parked) << "parked sounds are still there for reuse";

    EXPECT_FALSE(Pools().Exists("block")) << "a scene pool is cleared with its scene";
    EXPECT_FALSE(block);
    // Indexing makes a new, empty pool here, since the earlier one went with its scene.
    EXPECT_EQ(Pools()["block"].SpawnedCount(), 0);
}

// A lifetime can be raised but not lowered: Create on an existing name returns that pool and can
// make it persistent, and a later request for Scene leaves it in the persistent scene.
TEST_F(PoolManagerTest, AskingForPersistentLaterKeepsTheSamePool) {
    SpawnPool& p = Pools()["audio"];
    EXPECT_FALSE(p.persistent);
    EXPECT_EQ(&Pools().Create("audio", PoolLifetime::Persistent), &p);
    EXPECT_TRUE(p.persistent);
    EXPECT_EQ(p.gameObject()->GetScene(), engine->PersistentScene());
    Pools().Create("audio", PoolLifetime::Scene);
    EXPECT_EQ(p.gameObject()->GetScene(), engine->PersistentScene());
}

TEST_F(PoolManagerTest, ContentPlacedPoolsRegisterAndTheFirstOfANameWins) {
    dir.Write("scenes/two.json", R"({"objects": [
        {"name": "Pools", "components": [{"type": "SpawnPool", "poolName": "block"}]},
        {"name": "Spare", "components": [{"type": "SpawnPool", "poolName": "block"}]},
        {"name": "Sounds", "components": [{"type": "SpawnPool", "poolName": "audio", "persistent": true}]}]})");
    ASSERT_TRUE(engine->LoadScene("two"));
    SpawnPool* block = Pools().Find("block");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->gameObject()->Name(), "Pools");
    // The duplicate name is listed once, and "audio" comes first although the file places it last,
    // so the list does not follow placement order.
    EXPECT_EQ(Pools().Names(), (std::vector<std::string>{"audio", "block"}));

    GameObject* spare = engine->Find("Spare");
    GameObject* fromSpare = spare->GetComponent<SpawnPool>()->Spawn(pop);
    EXPECT_TRUE(spare->GetComponent<SpawnPool>()->IsSpawned(fromSpare)) << "an unlisted pool still works";
    EXPECT_FALSE(block->IsSpawned(fromSpare));

    // Loading another scene drops the listed scene pool, while the one marked persistent in its
    // JSON stays registered.
    ASSERT_TRUE(engine->LoadScene("one"));
    EXPECT_FALSE(Pools().Exists("block"));
    EXPECT_TRUE(Pools().Exists("audio"));
}

TEST_F(PoolManagerTest, AContentPlacedPoolPreloadsItsTemplatesWhenItWakes) {
    dir.Write("scenes/two.json", R"({"objects": [{"name": "Pools", "components": [{"type": "SpawnPool",
        "poolName": "block", "preloadTemplates": ["templates/pop"], "preloadCount": 4}]}]})");
    ASSERT_TRUE(engine->LoadScene("two"));
    SpawnPool* block = Pools().Find("block");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->DespawnedCount(), 4);
    // The baseline is taken after the preload, so four spawns that use up the four parked
    // instances must leave the object count unchanged.
    const size_t objects = engine->ObjectCount();
    for (int i = 0; i < 4; ++i) block->Spawn(pop);
    EXPECT_EQ(engine->ObjectCount(), objects) << "the spawns reuse the preloaded instances";
    EXPECT_EQ(block->DespawnedCount(), 0);
}

TEST_F(PoolManagerTest, GraphsAndMessagesCanEmptyAPoolByName) {
    SpawnPool& p = Pools()["block"];
    GameObject* a = p.Spawn(pop);
    // SendMessage finds the method by its string name, so renaming its registration would break
    // callers without a compile error.
    EXPECT_TRUE(p.gameObject()->SendMessage("DespawnAll"));
    EXPECT_FALSE(p.IsSpawned(a));
}

}  // namespace
