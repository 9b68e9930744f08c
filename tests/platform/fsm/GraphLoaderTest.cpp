/*
 * Checks how JSON text becomes a Graph: what a good file yields, how parameter values are resolved
 * against their declared kinds, and which message a fault gives. Loading reports failure through
 * the result's error list and not by throwing, so tests look at the result as a bool and then at
 * its errors. Two tables of bad input, one for single actions and one for whole graphs, feed
 * parameterised tests that look for message fragments. The last tests cover the registry: what it
 * refuses to register, and that a graph stays usable after its registry is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FsmFixture.h"

namespace fsm::testing {
namespace {

using engine::ValueKind;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class FsmLoaderTest : public FsmTest {
  protected:
    FsmLoaderTest() {
        // Parameters of every shape the loader has to resolve.
        registry.Register("Shapes",
                          {ParamDecl::Of("any", ValueKind::None).Optional(),
                           ParamDecl::Of("speed", ValueKind::Float).Optional(),
                           ParamDecl::Of("tint", ValueKind::Color).Optional(),
                           ParamDecl::Of("compareTo", ValueKind::Int).List().Optional(),
                           ParamDecl::VariableOf("storeResult").Optional()},
                          [](const ParamSet&) { return std::make_unique<Action>(); });
    }

    // The parameters the loader gave the only action of a one-state graph.
    ParamSet ParamsOf(const std::string& variables, const std::string& params) {
        // Both strings go in as raw JSON, `variables` as members without their braces and `params`
        // as a complete object.
        GraphLoadResult r = LoadGraphString(
            R"({"name": "g", "start": "A", "variables": {)" + variables +
                R"(}, "states": {"A": {"actions": [{"type": "Shapes", "params": )" + params + "}]}}}",
            registry);
        // Records the failure and hands back an empty set, so the calling test goes on instead of
        // reading a graph that is not there.
        if (!r) {
            ADD_FAILURE() << r.ErrorText();
            return {};
        }
        // Returned by value: the copy stays valid after `r` and its hold on the graph are gone.
        return r.graph->states[0].actions[0].params;
    }
};

TEST_F(FsmLoaderTest, ReadsVariablesStatesAndTransitionsInFileOrder) {
    GraphLoadResult r = LoadGraphString(R"({
        "name": "menu", "start": "Title",
        "variables": {"level": {"type": "int", "value": 4}, "pos": {"type": "vec2", "value": [1, 2]},
                      "tint": {"type": "color", "value": "#ff000080"}, "rate": {"type": "double", "value": 0.25},
                      "on": {"type": "bool"}},
        "globalTransitions": {"BACK": "Title"},
        "states": {"Title": {"transitions": {"START": "Select"}}, "Select": {}}})",
                                        registry);
    ASSERT_TRUE(r) << r.ErrorText();
    const Graph& g = *r.graph;
    EXPECT_EQ(g.name, "menu");
    EXPECT_EQ(g.source, "<string>");
    ASSERT_EQ(g.variables.size(), 5u);
    // Variables keep the order of the file, so index 0 is `level` and index 4 is `on`.
    EXPECT_EQ(g.variables[0].initial, engine::Value(4));
    EXPECT_EQ(g.variables[1].initial, engine::Value(engine::Vec2(1, 2)));
    // The last two digits are alpha: 0x80 is 128, hence 128/255.
    EXPECT_EQ(g.variables[2].initial.Get<engine::Color>().a, 128 / 255.f);
    EXPECT_EQ(g.variables[3].initial, engine::Value(0.25));
    // `on` gives no value and starts as false.
    EXPECT_EQ(g.variables[4].initial, engine::Value(false));
    EXPECT_EQ(g.states[0].name, "Title");
    EXPECT_EQ(g.startState, 0);
    // Target takes a state index and an event and returns the index of the next state; Title is 0
    // and Select is 1.
    EXPECT_EQ(g.Target(0, "START"), 1);
    // Select has no BACK of its own, so the global transition applies.
    EXPECT_EQ(g.Target(1, "BACK"), 0);
    // START belongs to Title alone; -1 means that no transition matches.
    EXPECT_EQ(g.Target(1, "START"), -1);
}

TEST_F(FsmLoaderTest, ResolvesEachFormOfParameter) {
    ParamSet p = ParamsOf(R"("limit": {"type": "int"}, "out": {"type": "string"})",
                          R"({"any": {"float": 3}, "speed": 3, "tint": [1, 0, 0],
                              "compareTo": [0, {"var": "limit"}, 2], "storeResult": {"var": "out"}})");
    // The {"float": 3} form names the kind, which keeps the 3 from being read as an int.
    EXPECT_EQ(p.Get("any").LiteralValue(), engine::Value(3.f));
    EXPECT_EQ(p.Get("speed").LiteralValue(), engine::Value(3.f));  // a whole number where a float is due
    // Three numbers make an opaque colour, with alpha filled in as 1.
    EXPECT_EQ(p.Get("tint").LiteralValue(), engine::Value(engine::Color(1, 0, 0, 1)));
    const std::vector<Param>& list = p.List("compareTo");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].LiteralValue(), engine::Value(0));
    // A list may mix literals and variables; this entry stays a reference by name and is not
    // replaced by the variable's value.
    EXPECT_TRUE(list[1].IsVariable());
    EXPECT_EQ(list[1].VariableName(), "limit");
    // storeResult is declared without a kind, so it takes that of the variable it names, `out`.
    EXPECT_EQ(p.Get("storeResult").Kind(), ValueKind::String);

    // Written without a kind, an any-kind value takes the obvious one.
    EXPECT_EQ(ParamsOf("", R"({"any": 3})").Get("any").Kind(), ValueKind::Int);
    EXPECT_EQ(ParamsOf("", R"({"any": 0.5})").Get("any").Kind(), ValueKind::Float);
    // The count of numbers decides: three give a vec3. Four are refused, as the "kindless value"
    // case below shows.
    EXPECT_EQ(ParamsOf("", R"({"any": [0, 1, 0]})").Get("any").Kind(), ValueKind::Vec3);
    EXPECT_EQ(ParamsOf("", R"({"any": {"object": null}})").Get("any").Kind(), ValueKind::Object);

    // Omitted optional parameters: absent, or their default; lists empty.
    ParamSet none = ParamsOf("", "{}");
    // `speed` was declared optional without a default, so it is absent; `delay` of SendEvent below
    // has a default and is present as 0.
    EXPECT_FALSE(none.Get("speed").IsSet());
    EXPECT_TRUE(none.List("compareTo").empty());
    GraphLoadResult r = LoadGraphString(
        R"({"name": "g", "start": "A", "states": {"A": {"actions": [{"type": "SendEvent", "params": {"event": "E"}}]}}})",
        registry);
    ASSERT_TRUE(r) << r.ErrorText();
    EXPECT_EQ(r.graph->states[0].actions[0].params.Get("delay").LiteralValue(), engine::Value(0.f));
}

// One faulty action together with the variables it needs. `variables` and `action` are raw JSON,
// and `expected` is a fragment of the message.
struct BadGraph {
    const char* what;
    const char* variables;
    const char* action;  // the only action of state "Play"
    const char* expected;
};
void PrintTo(const BadGraph& c, std::ostream* os) {
    *os << c.what;
}

class FsmBadActionTest : public FsmTest, public ::testing::WithParamInterface<BadGraph> {};

TEST_P(FsmBadActionTest, NamesFileGraphStateAndAction) {
    const BadGraph& c = GetParam();
    // A sound Log action comes first, so the faulty one must be reported as action 2, counted from
    // 1.
    std::string json = std::string(R"({"name": "match", "start": "Play", "variables": {)") + c.variables +
                       R"(}, "states": {"Play": {"actions": [{"type": "Log", "params": {"text": "ok"}}, )" +
                       c.action + "]}}}";
    GraphLoadResult r = LoadGraphString(json, registry, "graphs/match.json");
    EXPECT_FALSE(r) << c.what;
    // One fault must give exactly one message, with no follow-up errors caused by it. ASSERT stops
    // the test here before errors[0] could be read from an empty list.
    ASSERT_EQ(r.errors.size(), 1u) << c.what << "\n" << r.ErrorText();
    EXPECT_THAT(r.errors[0], HasSubstr("graphs/match.json: graph 'match', state 'Play', action 2")) << c.what;
    EXPECT_THAT(r.errors[0], HasSubstr(c.expected)) << c.what;
}

// Rules for numbers shown here: a bare whole number is accepted where a float is due, but 1.5 is
// refused for an int, and so are {"int": 1} and an int variable for a float. The "tiem" case also
// gives a valid `time`, so that the misspelt name is its sole fault. Literals are quoted in
// compact JSON, [1,2,3,4] without spaces.
INSTANTIATE_TEST_SUITE_P(
    Errors, FsmBadActionTest,
    ::testing::Values(
        BadGraph{"unknown type", "", R"({"type": "Shoot"})", "'Shoot': unknown action type 'Shoot'"},
        BadGraph{"no type", "", R"({"params": {}})", "an action must be an object with a \"type\""},
        BadGraph{"missing parameter", "", R"({"type": "Wait"})", "'Wait': missing parameter 'time'"},
        BadGraph{"wrong literal", "", R"({"type": "Wait", "params": {"time": "soon"}})",
                 "'Wait': parameter 'time' expects float, got \"soon\""},
        BadGraph{"fraction for int", R"("n": {"type": "int"})",
                 R"({"type": "SetVariable", "params": {"variable": {"var": "n"}, "value": 1.5}})",
                 "parameter 'value' expects int, got 1.5"},
        BadGraph{"unknown parameter", "", R"({"type": "Wait", "params": {"time": 1, "tiem": 2}})",
                 "unknown parameter 'tiem'"},
        BadGraph{"unknown variable", "", R"({"type": "Wait", "params": {"time": {"var": "delay"}}})",
                 "parameter 'time' refers to unknown variable 'delay'"},
        BadGraph{"variable of another kind", R"("delay": {"type": "int"})",
                 R"({"type": "Wait", "params": {"time": {"var": "delay"}}})",
                 "parameter 'time' expects float, but variable 'delay' is int"},
        BadGraph{"value for a target", "",
                 R"({"type": "SetVariable", "params": {"variable": "score", "value": 1}})",
                 "parameter 'variable' must name a variable"},
        BadGraph{"typed literal of another kind", "", R"({"type": "Wait", "params": {"time": {"int": 1}}})",
                 "parameter 'time' expects float, got a int"},
        BadGraph{"negative time", "", R"({"type": "Wait", "params": {"time": -1}})",
                 "parameter 'time' must not be negative"},
        BadGraph{"empty event", "", R"({"type": "SendEvent", "params": {"event": ""}})",
                 "parameter 'event' is empty"},
        BadGraph{
            "bad operator", R"("n": {"type": "int"})",
            R"({"type": "Compare", "params": {"variable": {"var": "n"}, "op": "=", "value": 1, "trueEvent": "Y"}})",
            "parameter 'op' is '='"},
        BadGraph{
            "ordering strings", R"("s": {"type": "string"})",
            R"({"type": "Compare", "params": {"variable": {"var": "s"}, "op": "<", "value": "a", "trueEvent": "Y"}})",
            "operator '<' needs a number, but variable 's' is string"},
        BadGraph{"compare without events", R"("n": {"type": "int"})",
                 R"({"type": "Compare", "params": {"variable": {"var": "n"}, "value": 1}})",
                 "gives neither 'trueEvent' nor 'falseEvent'"},
        BadGraph{"kindless value", "", R"({"type": "Log", "params": {"text": [1, 2, 3, 4]}})",
                 "cannot tell the kind of [1,2,3,4]"}));

// Here `json` is a complete document, since the faults lie in the graph's own structure.
struct BadShape {
    const char* what;
    const char* json;
    const char* expected;
};
void PrintTo(const BadShape& c, std::ostream* os) {
    *os << c.what;
}

class FsmBadGraphTest : public FsmTest, public ::testing::WithParamInterface<BadShape> {};

TEST_P(FsmBadGraphTest, IsRejectedWithAClearMessage) {
    const BadShape& c = GetParam();
    GraphLoadResult r = LoadGraphString(c.json, registry, "g.json");
    EXPECT_FALSE(r) << c.what;
    // The joined text is searched, so unlike the action table this allows further errors beside
    // the expected one.
    EXPECT_THAT(r.ErrorText(), HasSubstr(c.expected)) << c.what;
}

// Messages narrow down the place as far as it is known: the file alone when the JSON cannot be
// used, then the graph, `<unnamed>` if it has no name, then the state, variable or global
// transitions. Near misses such as `action` for `actions` and `integer` for `int` are refused, not
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Errors, FsmBadGraphTest,
    ::testing::Values(
        BadShape{"not JSON", R"({"name": )", "g.json: not valid JSON: "},
        BadShape{"not an object", "[]", "g.json: a graph must be a JSON object"},
        BadShape{"no name", R"({"start": "A", "states": {"A": {}}})",
                 "graph <unnamed>: 'name' must be a non-empty string"},
        BadShape{"unknown start", R"({"name": "g", "start": "Readyy", "states": {"Ready": {}}})",
                 "g.json: graph 'g': start state 'Readyy' is not a state of the graph"},
        BadShape{"no start", R"({"name": "g", "states": {"A": {}}})", "'start' must name the start state"},
        BadShape{"no states", R"({"name": "g", "start": "A", "states": {}})",
                 "'states' must be an object with at least one"},
        BadShape{"unknown target",
                 R"({"name": "g", "start": "A", "states": {"A": {"transitions": {"GO": "Bb"}}}})",
                 "g.json: graph 'g', state 'A': event 'GO' leads to unknown state 'Bb'"},
        BadShape{"unknown global target",
                 R"({"name": "g", "start": "A", "globalTransitions": {"BACK": "Menu"},
                                              "states": {"A": {}}})",
                 "graph 'g', global transitions: event 'BACK' leads to unknown state 'Menu'"},
        BadShape{"unknown key", R"({"name": "g", "start": "A", "states": {"A": {"action": []}}})",
                 "graph 'g', state 'A': unknown key 'action'"},
        BadShape{"unknown variable type",
                 R"({"name": "g", "start": "A", "variables": {"v": {"type": "integer"}},
                                              "states": {"A": {}}})",
                 "graph 'g', variable 'v': unknown type 'integer'"},
        BadShape{"bad initial value",
                 R"({"name": "g", "start": "A", "variables": {"v": {"type": "vec3", "value": [1, 2]}},
                                          "states": {"A": {}}})",
                 "graph 'g', variable 'v': value expects vec3, got [1,2]"},
        BadShape{"object starting non-null", R"({"name": "g", "start": "A",
                                                 "variables": {"o": {"type": "object", "value": "ball"}},
                                                 "states": {"A": {}}})",
                 "value expects object, got \"ball\""}));

TEST_F(FsmLoaderTest, ReportsEveryFaultAtOnce) {
    // Three faults in one state: a bad target, a missing parameter and an unknown type. None stops
    // the checks after it.
    GraphLoadResult r = LoadGraphString(R"({"name": "g", "start": "A", "states": {
        "A": {"actions": [{"type": "Wait"}, {"type": "Nope"}], "transitions": {"GO": "Z"}}}})",
                                        registry, "g.json");
    // ElementsAre fixes count and order as well: the transition error comes before those of the
    // actions, although the file has the actions first.
    EXPECT_THAT(r.errors,
                ElementsAre("g.json: graph 'g', state 'A': event 'GO' leads to unknown state 'Z'",
                            "g.json: graph 'g', state 'A', action 1 'Wait': missing parameter 'time'",
                            "g.json: graph 'g', state 'A', action 2 'Nope': unknown action type 'Nope'"));
}

TEST_F(FsmLoaderTest, MissingFileIsNamed) {
    GraphLoadResult r = LoadGraphFile("/nonexistent/graphs/x.json", registry);
    EXPECT_FALSE(r);
    EXPECT_THAT(r.errors, ElementsAre("/nonexistent/graphs/x.json: cannot open the file"));
}

TEST_F(FsmLoaderTest, RegistryRefusesDuplicatesAndFactorylessTypes) {
    // `Wait` is already there from the base fixture, so a second registration returns false.
    EXPECT_FALSE(registry.Register("Wait", {}, [](const ParamSet&) { return std::make_unique<Action>(); }));
    EXPECT_FALSE(registry.Register("Empty", {}, nullptr));
    EXPECT_EQ(registry.Find("Empty"), nullptr);
    EXPECT_NE(registry.Find("Probe"), nullptr);
}

TEST_F(FsmLoaderTest, LoadedGraphOutlivesItsRegistry) {
    std::shared_ptr<const Graph> graph;
    {
        // `local` dies at the end of this block, before the machine is built, so the graph must
        // hold whatever it needs to create its actions.
        ActionRegistry local;
        RegisterBuiltinActions(local);
        graph = LoadGraphString(
                    R"({"name": "g", "start": "A", "variables": {"n": {"type": "int"}},
                        "states": {"A": {"actions": [{"type": "SetVariable", "params": {"variable": {"var": "n"}, "value": 9}}]}}})",
                    local)
                    .graph;
    }
    ASSERT_TRUE(graph);
    StateMachine m(graph);
    // Entering A runs SetVariable with the registry gone, and the 9 in `n` shows that it still
    // works.
    m.Start();
    EXPECT_EQ(m.GetVariable<int>("n"), 9);
}

}  // namespace
}  // namespace fsm::testing
