/*
 * Loads the application graph from its content file and checks a table of transitions against it
 * without running any state. A state name is looked up as an index, and that index with an event
 * name gives the index of the state it leads to. The start state is checked as well, and one event
 * that must have no target from Main.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/common/Game.h"
#include "platform/engine/Resources.h"
#include "platform/fsm/GraphLoader.h"
#include "platform/fsm/StateGraphRunner.h"

namespace {

// The application graph answers every event the game's code sends it, from the states where the
// code sends it; later screens only add senders.
TEST(MainGraph, EveryApplicationEventLeadsWhereTheGameExpects) {
    app::RegisterAllTypes();
    fsm::GraphLoadResult r =
        fsm::LoadGraphFile(engine::Resources::FullPath("graphs/main.json"), fsm::GlobalActions());
    ASSERT_TRUE(r) << r.ErrorText();
    const fsm::Graph& g = *r.graph;
    struct Row {
        const char* from;
        const char* event;
        const char* to;
    };
    // BACK in Main leads to Main itself, so it must be a real transition and not an ignored event.
    // GlobalInit reaches Main by way of BackToMain, in two FINISHED steps.
    const Row rows[] = {
        {"Init", "FINISHED", "ToLoading"},
        {"ToLoading", "FINISHED", "Loading"},
        {"Loading", "FINISHED", "Main"},
        {"Main", "START", "MatchSelect"},
        {"Main", "SELECTED", "VsRoom"},
        {"Main", "FREEKICK_MISSION", "LoadFreekick"},
        {"Main", "DRIBBLE_MISSION", "LoadDribble"},
        {"Main", "BACK", "Main"},
        {"Main", "GLOBAL_INIT", "GlobalInit"},
        {"VsRoom", "START", "MatchSelect"},
        {"VsRoom", "BACK", "Main"},
        {"MatchSelect", "FREEKICK", "LoadFreekick"},
        {"MatchSelect", "DRIBBLE", "LoadDribble"},
        {"LoadFreekick", "FINISHED", "Match"},
        {"LoadDribble", "FINISHED", "Match"},
        {"Match", "EXITGAME", "BackToMain"},
        {"Match", "EXIT_FROM_MISSION", "BackFromMission"},
        {"Match", "GLOBAL_INIT", "GlobalInit"},
        {"BackToMain", "FINISHED", "Main"},
        {"BackFromMission", "FINISHED", "Main"},
        {"GlobalInit", "FINISHED", "BackToMain"},
    };
    EXPECT_EQ(g.states[static_cast<size_t>(g.startState)].name, "Init");
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.from) + " --" + row.event + "-->");
        const int from = g.FindState(row.from);
        ASSERT_GE(from, 0);
        const int to = g.Target(from, row.event);
        // A negative index means no transition; stopping here keeps it from being cast to size_t
        // and used as a huge position in the state list.
        ASSERT_GE(to, 0) << "not handled";
        EXPECT_EQ(g.states[static_cast<size_t>(to)].name, row.to);
    }
    // Leaving a match means nothing outside one.
    EXPECT_LT(g.Target(g.FindState("Main"), "EXITGAME"), 0);
}

}  // namespace
