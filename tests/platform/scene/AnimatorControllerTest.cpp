/*
 * Checks how controller files become AnimatorController objects, and what is reported when one is
 * faulty. The first test loads a real controller and follows its indices and name hashes from
 * layers to states, transitions and parameters. The second feeds small broken JSON texts through
 * Parse, expects a ContentError for each, and looks for a telling fragment in its message. No
 * engine or scene is needed, as only the data is examined.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/ContentError.h"
#include "platform/scene/AnimatorController.h"
#include "platform/scene/AnimatorHash.h"

using namespace engine;
using nlohmann::json;

namespace {

// The path is only a label for messages, as the content comes from `text`; the last check below
// looks for it in the error.
std::shared_ptr<const AnimatorController> Parse(const std::string& text) {
    return AnimatorController::FromJson(json::parse(text), "anim/controllers/test.json");
}

TEST(AnimatorController, ReadsTheShippedControllers) {
    auto popup = AnimatorController::Load("anim/controllers/popup");
    ASSERT_EQ(popup->layers.size(), 1u);
    const AnimatorLayerDefinition& base = popup->layers[0];
    EXPECT_EQ(base.name, "Base Layer");
    // States refer to each other by index into `states`, so the default state is an index too, and
    // its name is read through it.
    EXPECT_EQ(base.states[static_cast<size_t>(base.defaultState)].name, "open");
    const AnimatorState& exit = base.states[static_cast<size_t>(base.FindState("exit"))];
    ASSERT_TRUE(exit.clip);
    EXPECT_FLOAT_EQ(exit.length, 0.4f);
    // A state's full path is layer name, dot, state name; its hash must lead to the same index as
    // the plain name.
    EXPECT_EQ(base.FindStateByHash(AnimatorStringToHash("Base Layer.exit")), base.FindState("exit"));
    ASSERT_EQ(base.anyState.size(), 1u);
    // The condition holds the parameter's index, not its name, so reading it back this way shows
    // that the name was resolved at load.
    EXPECT_EQ(popup->parameters[static_cast<size_t>(base.anyState[0].conditions[0].parameter)].name,
              "exitTrigger");
    EXPECT_EQ(popup->FindParameterByHash(AnimatorStringToHash("exitTrigger")), 0);
    // Compares pointers: a second Load must return the very same object, not an equal copy.
    EXPECT_EQ(AnimatorController::Load("anim/controllers/popup"), popup) << "loaded once";
}

TEST(AnimatorController, FaultsNameTheFileAndTheEntry) {
    struct Bad {
        const char* text;
        const char* message;
    };
    // Some texts break two rules, and the fragment then fixes which one is reported: "states"
    // beside an empty "layers" must be named as an unknown key, not as a lack of layers. A state
    // with a clip may not give its own length, so "length": 2 next to a clip is refused even
    // though 2 is above 0.
    const Bad cases[] = {
        {R"({"states": []})", "at least one state"},
        {R"({"states": [{"name": "a"}, {"name": "a"}]})", "given twice"},
        {R"({"states": [{"name": "a"}], "defaultState": "b"})", "no state 'b'"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "b", "exitTime": 1}]}]})", "no state 'b'"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "a"}]}]})", "conditions or an exit time"},
        {R"({"states": [{"name": "a"}], "anyState": [{"to": "a", "exitTime": 0.5}]})", "no exit time"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "a", "conditions": [{"parameter": "x"}]}]}]})",
         "no parameter 'x'"},
        {R"({"parameters": [{"name": "f", "type": "float"}],
             "states": [{"name": "a", "transitions": [{"to": "a", "conditions": [{"parameter": "f"}]}]}]})",
         "does not apply"},
        {R"({"parameters": [{"name": "f", "type": "float"}],
             "states": [{"name": "a", "transitions": [{"to": "a", "conditions": [{"parameter": "f", "mode": "greater"}]}]}]})",
         "threshold"},
        {R"({"parameters": [{"name": "t", "type": "trigger"}],
             "states": [{"name": "a", "transitions": [{"to": "a", "conditions": [{"parameter": "t", "mode": "ifNot"}]}]}]})",
         "does not apply"},
        {R"({"parameters": [{"name": "p", "type": "vector"}], "states": [{"name": "a"}]})",
         "unknown parameter type"},
        {R"({"parameters": [{"name": "p", "type": "int", "default": 1.5}], "states": [{"name": "a"}]})",
         "whole number"},
        {R"({"parameters": [{"name": "p", "type": "trigger", "default": true}], "states": [{"name": "a"}]})",
         "unset"},
        {R"({"states": [{"name": "a", "speedParameter": "nope"}]})", "no float parameter"},
        {R"({"states": [{"name": "a", "length": 0}]})", "above 0"},
        {R"({"states": [{"name": "a", "clip": "anim/clips/pop-exit", "length": 2}]})", "takes its length"},
        {R"({"states": [{"name": "a", "clip": {"length": -1}}]})", "above 0"},
        {R"({"states": [{"name": "a", "clip": "anim/clips/missing"}]})", "missing"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "a", "exitTime": 1, "canTransitionToSelf": true}]}]})",
         "only any-state"},
        {R"({"layers": [], "parameters": []})", "at least one layer"},
        {R"({"layers": [{"states": [{"name": "a"}]}, {"weight": 2, "states": [{"name": "a"}]}]})",
         "within 0 to 1"},
        {R"({"states": [{"name": "a"}], "layers": []})", "unknown key 'states'"},
        {R"({"stats": []})", "unknown key 'stats'"},
    };
    for (const Bad& b : cases) {
        try {
            Parse(b.text);
            // Reached only when nothing was thrown. It records a failure without leaving the test,
            // so the remaining cases still run.
            ADD_FAILURE() << b.text << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
        }
    }
    try {
        // The wrong type sits deep in the second state, so the message has to give the file, the
        // state by name, and the index and key within that state.
        Parse(
            R"({"states": [{"name": "a"}, {"name": "run", "transitions": [{"to": "a", "exitTime": "late"}]}]})");
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("anim/controllers/test.json"), std::string::npos) << m;
        EXPECT_NE(m.find("'run'"), std::string::npos) << m;
        EXPECT_NE(m.find("transitions[0].exitTime"), std::string::npos) << m;
    }
}

}  // namespace
