/*
 * Gives the pool tests one fixture in which a template travels from JSON text to log lines. SetUp
 * registers the probe by name, then writes a root and one child that each carry a probe with its
 * own id. Spawning or despawning that template appends "root." and "child." entries to the shared
 * log, and tests compare them in order. The types are registered and the content folder chosen
 * before the scenes are installed.
 */
#pragma once
// An engine with a content folder holding a small pooled template, and a probe component that logs
// its lifecycle and the pool's spawn messages.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/pool/PoolManager.h"
#include "platform/pool/PoolTypes.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace pooltest {

struct PoolProbe : engine::Component {
    std::string id = "p";
    void Awake() override { testsupport::Log().push_back(id + ".Awake"); }
    void OnEnable() override {
        const engine::Vec3 p = transform()->Position();
        // The world x is cut to a whole number to keep the log text exact. The child has no
        // position of its own, so it logs the same x as the root.
        testsupport::Log().push_back(id + ".OnEnable@" + std::to_string(static_cast<int>(p.x)));
    }
    void OnSpawned() { testsupport::Log().push_back(id + ".OnSpawned"); }
    void OnDespawned() { testsupport::Log().push_back(id + ".OnDespawned"); }
};

class PoolTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // These names must match the "type" and "id" keys in the JSON below. The two message
        // methods are not virtual overrides, so they are registered by name too.
        engine::TypeRegistry::Instance()
            .Register<PoolProbe>("PoolProbe")
            .Field("id", &PoolProbe::id)
            .Method("OnSpawned", &PoolProbe::OnSpawned)
            .Method("OnDespawned", &PoolProbe::OnDespawned);
        pool::RegisterPoolTypes();
        engine::Resources::SetContentDir(dir.Path());
        engine::Resources::ClearCache();
        dir.Write("templates/pop.json", R"({"name": "pop", "position": [7, 0, 0],
            "components": [{"type": "PoolProbe", "id": "root"}],
            "children": [{"name": "spark", "components": [{"type": "PoolProbe", "id": "child"}]}]})");
        dir.Write("scenes.json", R"({"scenes": [{"name": "one", "path": "scenes/one"},
            {"name": "two", "path": "scenes/two"}]})");
        dir.Write("scenes/one.json", R"({"objects": [{"name": "Anchor"}]})");
        dir.Write("scenes/two.json", R"({"objects": []})");
        // Some tests rewrite scenes/two.json after this call, so they rely on a scene's file being
        // read when it is loaded.
        engine::Content::InstallScenes(*engine);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Resources::SetContentDir("");
        engine::Resources::ClearCache();
    }

    static pool::PoolRegistry& Pools() { return pool::PoolManager::Pools(); }
    // The path is relative to the content folder and leaves out the extension of
    // templates/pop.json.
    const engine::TemplateRef pop{"templates/pop"};
    testsupport::TempDir dir;
};

}  // namespace pooltest
