/*
 * Checks the two halves of the offline graph check. One test loads a graph with faulty method
 * calls and compares the full report; the other fills a folder and compares the list of graph
 * paths gathered from it. No state machine is started in either.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/BridgeFixture.h"
#include "game/match/BridgeGraphCheck.h"
#include "game/match/DataClassTypes.h"
#include "support/TempDir.h"

namespace {

using testsupport::BridgeTest;

TEST_F(BridgeTest, GraphCheckNamesTheStateAndActionOfEveryFault) {
    // No profile owner is created, so the registered type is what the method names and results are
    // checked against.
    RegisterDataClassTypes();
    // The last argument becomes the prefix of each message. Actions are counted from 1 and the Log
    // action counts too, so NoSuchQuery is action 2 of state A. ISKeeper is a valid query and adds
    // no message.
    fsm::GraphLoadResult r = fsm::LoadGraphString(R"({"name": "g", "start": "A", "states": {
        "A": {"actions": [{"type": "Log", "params": {"text": "x"}},
                          {"type": "PMDataClass", "params": {"methodName": "NoSuchQuery"}},
                          {"type": "PMDataClass", "params": {"methodName": "ISKeeper"}}]},
        "B": {"actions": [{"type": "PMDataClassBoolTest", "params": {"methodName": "SaveUserData"}}]}}})",
                                                  registry, "graphs/g.json");
    ASSERT_TRUE(r) << r.ErrorText();
    EXPECT_EQ(bridge::CheckGraphMethodCalls(*r.graph),
              (std::vector<std::string>{
                  "graphs/g.json: state 'A', action 2 'PMDataClass': Method Name is invalid: NoSuchQuery\n",
                  "graphs/g.json: state 'B', action 1 'PMDataClassBoolTest': Method result is of the wrong "
                  "type.\nIt should be of type: bool",
              }));
}

TEST(BridgeGraphPaths, GraphFilesAndGraphsNamedByScenesAndTemplates) {
    testsupport::TempDir content;
    content.Write("graphs/main.json", "{}");
    content.Write("graphs/match/freekick.json", "{}");
    content.Write("graphs/notes.txt", "not a graph");
    // The graph "graphs/main" is also a file, yet it appears once in the result. "graphs/extra"
    // sits in a nested child and has no file, and is still listed.
    content.Write("scenes/main.json", R"({"objects": [{"name": "GameControl", "components": [
        {"type": "StateGraphRunner", "graph": "graphs/main"}]},
        {"name": "Sub", "children": [{"name": "M", "components": [{"type": "StateGraphRunner", "graph": "graphs/extra"}]}]}]})");
    // This name already has its extension, so none is added.
    content.Write("templates/ui/pause.json",
                  R"({"components": [{"type": "StateGraphRunner", "graph": "graphs/pause.json"}]})");
    // An unreadable scene adds nothing and does not stop the search.
    content.Write("scenes/broken.json", "{ not json");
    EXPECT_EQ(bridge::ContentGraphPaths(content.Path()),
              (std::vector<std::string>{"graphs/extra.json", "graphs/main.json", "graphs/match/freekick.json",
                                        "graphs/pause.json"}));
}

}  // namespace
