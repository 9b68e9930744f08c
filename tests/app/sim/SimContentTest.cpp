/*
 * Loads the free-kick stadiums from the real content and checks that their looks differ. The scene
 * names come from the league catalog, so a league added there is covered without touching the
 * test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/common/Game.h"
#include "game/match/RenderSettingLoader.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"

namespace {

nlohmann::json ReadContent(const std::string& path) {
    std::ifstream in(engine::Resources::FullPath(path));
    return nlohmann::json::parse(in);
}

// Every stadium a free-kick match can be played in builds, carries its own render settings, and is
// the one the leagues (versus) or the match scene (single and mission) name.
TEST(MatchContent, EveryFreekickBackgroundBuildsWithItsRenderSettings) {
    app::RegisterAllTypes();
    // The training scene is put in by hand, since the loop below collects only what leagues name.
    // Being a set, it holds a stadium shared by several leagues once.
    std::set<std::string> named{"training"};
    const nlohmann::json leagues = ReadContent("templates/catalog/leagues.json");
    for (const auto& league : leagues["children"])
        for (const auto& c : league["components"])
            if (c["type"] == "LeagueStatic" && c["gameMode"] == "Freekick") named.insert(c["sceneName"].get<std::string>());
    // Guards against a catalog that yields no free-kick league, which would leave just the
    // training scene to check.
    ASSERT_GE(named.size(), 2u);

    engine::Engine eng;
    engine::Content::InstallScenes(eng);
    std::set<std::string> looks;
    for (const std::string& name : named) {
        SCOPED_TRACE(name);
        // Additive loading keeps the earlier stadiums in the engine, so the scene is then fetched
        // by its name.
        ASSERT_TRUE(eng.LoadScene(name, engine::LoadSceneMode::Additive)) << "not in scenes.json";
        eng.Step(1.f / 60);
        const engine::Scene* scene = eng.GetSceneByName(name);
        ASSERT_TRUE(scene);
        const RenderSettingLoader* settings = nullptr;
        for (engine::GameObject* root : scene->RootObjects())
            if (auto* s = root->GetComponentInChildren<RenderSettingLoader>(true)) settings = s;
        ASSERT_TRUE(settings);
        // The look is compared as rounded text: two skies that differ by less than the third
        // decimal can print alike and count as one.
        char look[128];
        std::snprintf(look, sizeof look, "%.3f %.3f %.3f %d %.4f", settings->skyColor.r, settings->skyColor.g,
                      settings->skyColor.b, settings->fogFlag, settings->fogDensity);
        looks.insert(look);
    }
    // A look that repeats adds nothing to the set, so two equal stadiums leave it smaller than the
    // set of names.
    EXPECT_EQ(looks.size(), named.size()) << "each stadium has its own sky and fog";
}

}  // namespace
