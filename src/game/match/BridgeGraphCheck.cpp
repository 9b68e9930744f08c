/*
 * Gathers the graphs that content holds or names, and validates the method calls of a loaded graph
 * without running it. ContentGraphPaths collects paths from the graph folder and from runners
 * found in scene and template JSON; CheckGraphMethodCalls takes one graph and turns each non-empty
 * answer of ErrorCheckDefinition into a line of text.
 */
#include "game/match/BridgeGraphCheck.h"

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "game/match/BridgeMethodCall.h"

namespace bridge {

namespace fs = std::filesystem;

std::vector<std::string> CheckGraphMethodCalls(const fsm::Graph& graph) {
    std::vector<std::string> faults;
    for (const fsm::StateDef& state : graph.states) {
        for (size_t i = 0; i < state.actions.size(); ++i) {
            const fsm::ActionDef& action = state.actions[i];
            const std::string text = ErrorCheckDefinition(graph, action);
            if (text.empty()) continue;
            // Actions are counted from 1 in the text, so index 0 is reported as action 1.
            faults.push_back(graph.source + ": state '" + state.name + "', action " + std::to_string(i + 1) +
                             " '" + action.type->name + "': " + text);
        }
    }
    return faults;
}

namespace {

std::string WithJson(std::string path) {
    // Both spellings end up as one path: "graphs/a" and "graphs/a.json" give "graphs/a.json".
    return path.ends_with(".json") ? path : path + ".json";
}

void CollectNamedGraphs(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        auto type = j.find("type");
        auto graph = j.find("graph");
        if (type != j.end() && type->is_string() && *type == "StateGraphRunner" && graph != j.end() &&
            graph->is_string() && !graph->get<std::string>().empty())
            out.insert(WithJson(graph->get<std::string>()));
        // The search goes on below a runner too, so runners nested at any depth of the JSON are
        // found.
        for (const auto& item : j.items()) CollectNamedGraphs(item.value(), out);
    } else if (j.is_array()) {
        for (const auto& item : j) CollectNamedGraphs(item, out);
    }
}

std::vector<fs::path> JsonFilesUnder(const fs::path& dir) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A folder that does not exist gives an empty list, not an exception, thanks to the error
    // code.
    if (!fs::is_directory(dir, ec)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    return files;
}

}  // namespace

std::vector<std::string> ContentGraphPaths(const std::string& contentDir) {
    const fs::path root(contentDir);
    std::set<std::string> paths;
    for (const fs::path& file : JsonFilesUnder(root / "graphs"))
        paths.insert(fs::relative(file, root).generic_string());
    for (const char* folder : {"scenes", "templates"}) {
        for (const fs::path& file : JsonFilesUnder(root / folder)) {
            std::ifstream in(file);
            // A scene that is not JSON is the scene loader's complaint, not this check's.
            nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
            if (!j.is_discarded()) CollectNamedGraphs(j, paths);
        }
    }
    // The set has already sorted the paths and dropped duplicates.
    return {paths.begin(), paths.end()};
}

}  // namespace bridge
