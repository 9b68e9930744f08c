#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/common/Game.h"
#include "game/match/BridgeGraphCheck.h"
#include "platform/engine/Resources.h"
#include "platform/fsm/GraphLoader.h"
#include "platform/fsm/StateGraphRunner.h"

namespace {

// Every graph the game ships loads against the game's own actions, and every call it makes into the
// game names a method that exists, with the arguments and result variable that method takes.
TEST(ContentGraphs, EveryGraphLoadsAndEveryMethodCallChecksOut) {
    app::RegisterAllTypes();
    const std::string& content = engine::Resources::ContentDir();
    const std::vector<std::string> paths = bridge::ContentGraphPaths(content);
    ASSERT_FALSE(paths.empty()) << "no graphs found under " << content;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        fsm::GraphLoadResult r = fsm::LoadGraphFile(engine::Resources::FullPath(path), fsm::GlobalActions());
        if (!r) {
            ADD_FAILURE() << r.ErrorText();
            continue;
        }
        for (const std::string& fault : bridge::CheckGraphMethodCalls(*r.graph)) ADD_FAILURE() << fault;
    }
}

}  // namespace
