#pragma once
// A dribble course built in code: a scratch content folder with a small tile template ("field001",
// 2 units long along +z, 3 wide), two block templates, a goal template, a prefab provider that lists
// them, and a top-down orthographic main camera that sees the 6 units of course around its z. A
// stand-in match controller owns a state machine with the states "dribble-idle" and "other" that
// records every event sent to it.
#include <string>
#include <vector>

#include "game/core/ObjectProviderTypes.h"
#include "game/core/PrefabProvider.h"
#include "game/dribble/BlockPatternData.h"
#include "game/dribble/DribbleFieldManager.h"
#include "game/dribble/DribbleFieldTypes.h"
#include "game/dribble/DribbleScoreCounter.h"
#include "game/dribble/FieldAtVisibleOff.h"
#include "game/match/BridgeTargets.h"
#include "game/match/DataClassFixture.h"
#include "game/match/GameData.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/fsm/StateGraphRunner.h"
#include "platform/fsm/StateMachine.h"
#include "platform/physics/Collision.h"
#include "platform/pool/PoolManager.h"
#include "platform/pool/PoolTypes.h"
#include "platform/scene/Camera.h"
#include "support/TempDir.h"

namespace fieldtest {

class MatchControllerStandIn : public engine::Component {};

class FieldTest : public testsupport::DataClassTest {
  protected:
    static constexpr float kTileLength = 2;
    static constexpr float kDespawnDelay = 0.5f;

    void SetUp() override {
        DataClassTest::SetUp();
        RegisterDribbleFieldTypes();
        RegisterObjectProviderTypes();
        pool::RegisterPoolTypes();
        fsm::RegisterFsmTypes();
        bridge::ClearTargets();
        BlockPatternData::ClearRegistry();
        engine::Random::InitState(20240611);
        shipped = engine::Resources::ContentDir();
        content.Write("templates/field001.json", R"({"name": "field001", "rotation": [90, 0, 0],
            "scale": [3, 2, 1], "components": [{"type": "MeshFilter", "mesh": "Quad"},
            {"type": "MeshRenderer"}, {"type": "BoxCollider", "size": [1, 1, 0.2], "center": [0, 0, 0.1]},
            {"type": "FieldAtVisibleOff", "despawnDelay": 0.5}]})");
        for (const char* name : {"block001", "block002"})
            content.Write(std::string("templates/") + name + ".json",
                          std::string(R"({"name": ")") + name + R"(", "scale": [0.3, 0.3, 0.3],
                "components": [{"type": "MeshFilter", "mesh": "Cube"}, {"type": "MeshRenderer"},
                {"type": "BlockAtVisibleOff", "despawnDelay": 0.3, "poolName": "block"}]})");
        content.Write("templates/goal-1.json", R"({"name": "goal-1", "scale": [2, 2, 2]})");
        content.Write("graphs/match.json", R"({"name": "match", "start": "dribble-idle", "states": {
            "dribble-idle": {"transitions": {"SHOOT": "dribble-idle", "LEAVE": "other"}},
            "other": {"transitions": {"SHOOT": "other", "BACK": "dribble-idle"}}}})");
        engine::Resources::SetContentDir(content.Path());
        engine::Resources::ClearCache();

        GameData::currentGameStyle = KvGameStyle::Single;
        GameData::gameProgress = KvGameProgress::Play;
        auto* provider = engine::GameObject::Create("Prefabs")->AddComponent<PrefabProvider>();
        provider->prefabObject = {
            {"templates/field001"}, {"templates/block001"}, {"templates/block002"}, {"templates/goal-1"}};
        camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetEulerAngles(engine::Vec3(90, 0, 0));
        auto* cam = camera->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 3;
        LookAt(-100);
    }
    void TearDown() override {
        bridge::ClearTargets();
        engine.reset();
        BlockPatternData::ClearRegistry();
        engine::Resources::SetContentDir(shipped);
        engine::Resources::ClearCache();
        DataClassTest::TearDown();
    }

    // The camera sees the course from z - 3 to z + 3.
    void LookAt(float z) { camera->transform()->SetPosition(engine::Vec3(0, 10, z)); }

    static void AddPattern(const std::string& id, int level, std::vector<BlockPatternOption> rows,
                           engine::Vec2 interval = {1, 1}) {
        BlockPatternData::Entry e;
        e.id = id;
        e.level = level;
        e.interval = interval;
        e.pattern = std::move(rows);
        BlockPatternData::Register(e);
    }
    static BlockPatternOption Row(std::vector<bool> lanes, int type = 0, float correction = 0) {
        return BlockPatternOption{type, std::move(lanes), correction};
    }

    DribbleFieldManager* MakeField() {
        field = engine::GameObject::Create("Field")->AddComponent<DribbleFieldManager>();
        return field;
    }
    FieldAtVisibleOff* Tile(int i) const { return field->fieldList.at(static_cast<size_t>(i)).Get(); }

    // Live blocks of the pool, in spawn order.
    static std::vector<engine::GameObject*> Blocks() {
        pool::SpawnPool* p = pool::PoolManager::Pools().Find("block");
        return p ? p->SpawnedInstances() : std::vector<engine::GameObject*>{};
    }
    static std::vector<float> BlockXs() {
        std::vector<float> xs;
        for (auto* b : Blocks()) xs.push_back(b->transform()->Position().x);
        return xs;
    }

    // The shown trigger line of a tile as its type, or -1 when every line is hidden.
    static int ShownLine(const FieldAtVisibleOff* tile) {
        for (const auto& line : tile->colliderObj)
            if (line && line->ActiveSelf()) return line->GetComponent<DribbleScoreCounter>()->type;
        return -1;
    }

    // Lays rows on tiles 0, 1, 2, ... (as they come round, lines cleared as a recycle does) and
    // reads what each tile got: 0 a row line with its blocks, 1 the shoot line, -1 nothing.
    std::vector<int> LayRows(int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) {
            FieldAtVisibleOff* tile = Tile(i % 14);
            tile->SetColliderObjs(false);
            const size_t before = Blocks().size();
            field->CallPattern(tile->id, tile->transform()->Position());
            const int line = ShownLine(tile);
            EXPECT_EQ(Blocks().size() > before, line == DribbleScoreCounter::kRowLine) << "row " << i;
            out.push_back(line);
        }
        return out;
    }

    // What the start and the end of the ball's contact with a tile report.
    static void TouchWith(FieldAtVisibleOff* tile, const std::string& tag = "Player") {
        tile->OnCollisionEnter(ContactWith(tag));
    }
    static void LeaveWith(FieldAtVisibleOff* tile, const std::string& tag = "Player") {
        tile->OnCollisionExit(ContactWith(tag));
    }
    static physics::Collision ContactWith(const std::string& tag) {
        engine::GameObject* ball = engine::GameObject::Create("Ball");
        ball->SetTag(tag);
        physics::Collision c;
        c.gameObject = ball;
        return c;
    }

    // The stand-in match controller; events sent to its machine land in `events`.
    fsm::StateGraphRunner* OpenMatchMachine() {
        engine->BeginBatch();
        engine::GameObject* obj = engine::GameObject::Create("SubGameControl");
        auto* standIn = obj->AddComponent<MatchControllerStandIn>();
        auto* runner = obj->AddComponent<fsm::StateGraphRunner>();
        runner->graph = "graphs/match";
        engine->EndBatch();
        engine::Handle<MatchControllerStandIn> handle(standIn);
        bridge::RegisterSingleton(bridge::kSubGameControlType, [handle] { return handle.Get(); });
        bridge::RegisterMachineOwner(bridge::kSubGameControlType, [](engine::Component& c) {
            return c.GetComponent<fsm::StateGraphRunner>();
        });
        runner->Machine()->SetStateChangeListener([this](const fsm::StateChange& change) {
            if (!change.event.empty()) events.emplace_back(change.event);
        });
        return runner;
    }

    testsupport::TempDir content;
    std::string shipped;
    engine::GameObject* camera = nullptr;
    DribbleFieldManager* field = nullptr;
    std::vector<std::string> events;
};

}  // namespace fieldtest
