/*
 * Turns a JSON document into an immutable Graph, or into a list of errors. A Loader reads the
 * document in a fixed order: name, variables, state names, start, transitions and actions, since
 * later steps resolve names to indices in what earlier ones stored. Faults go through Fail into
 * one list, and reading carries on where it can, so one load reports many of them. Only an empty
 * list at the end yields a graph.
 */
#include "platform/fsm/GraphLoader.h"

#include <fstream>
#include <initializer_list>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/fsm/JsonValue.h"

namespace fsm {

// Ends each message with a newline, the last one included; without errors the text is empty.
std::string GraphLoadResult::ErrorText() const {
    std::string text;
    for (const std::string& e : errors) text += e + "\n";
    return text;
}

namespace {

std::string Quoted(std::string_view text) {
    // Built piece by piece: g++ 12 takes "'" + std::string(...) once inlined for overlapping copies.
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    out += text;
    out += '\'';
    return out;
}

// Serves one document only: Result moves the graph and the errors out, so nothing useful is left
// for a second Load.
class Loader {
  public:
    Loader(const ActionRegistry& registry, std::string_view source) : _registry(registry) {
        _graph.source = source;
    }

    // Stops early only when the text does not parse or its root is not an object, as nothing else
    // can then be read. Other faults are noted and the next section is still tried.
    GraphLoadResult Load(std::string_view text) {
        Json root;
        try {
            root = Json::parse(text.begin(), text.end());
        } catch (const Json::exception& e) {
            Fail("", std::string("not valid JSON: ") + e.what());
            return Result();
        }
        if (!root.is_object()) {
            Fail("", "a graph must be a JSON object");
            return Result();
        }
        // The order of these calls is a dependency: ReadStart and ReadTransitions need the state
        // names, and ReadAction needs the variables as well. Moving a reader up would turn valid
        // references into "unknown" errors.
        CheckKeys(root, {"name", "variables", "start", "globalTransitions", "states"}, "");
        ReadName(root);
        ReadVariables(root);
        ReadStateNames(root);
        ReadStart(root);
        if (root.contains("globalTransitions"))
            ReadTransitions(root["globalTransitions"], _graph.globalTransitions,
                            GraphWhere() + ", global transitions");
        ReadStates(root);
        return Result();
    }

  private:
    // Puts the source first, then the place if there is one: "a.json: graph 'a': 'start' must name
    // the start state". An empty `where` leaves the middle part out, for faults found before there
    // is a graph to name.
    void Fail(const std::string& where, const std::string& message) {
        _errors.push_back(_graph.source + ": " + (where.empty() ? "" : where + ": ") + message);
    }

    // The one place where a graph is handed out, and only without errors, so a caller never gets a
    // partly read one. It empties the loader's members and must come last.
    GraphLoadResult Result() {
        GraphLoadResult result;
        result.errors = std::move(_errors);
        if (result.errors.empty()) result.graph = std::make_shared<const Graph>(std::move(_graph));
        return result;
    }

    // Gives "<unnamed>" until ReadName has stored a name, so messages can be built at any point.
    std::string GraphWhere() const {
        return "graph " + (_graph.name.empty() ? std::string("<unnamed>") : Quoted(_graph.name));
    }
    std::string StateWhere(const std::string& state) const {
        return GraphWhere() + ", state " + Quoted(state);
    }

    // Reports each key outside `known` but does not stop the caller, so a misspelt key appears
    // together with the other faults of the same object.
    void CheckKeys(const Json& object, std::initializer_list<std::string_view> known,
                   const std::string& where) {
        for (const auto& item : object.items()) {
            bool found = false;
            for (std::string_view k : known) found = found || item.key() == k;
            if (!found) Fail(where.empty() ? GraphWhere() : where, "unknown key " + Quoted(item.key()));
        }
    }

    void ReadName(const Json& root) {
        // The tests run from left to right, and each guards the next: a const JSON object must not
        // be indexed with a missing key, and get<std::string> throws on another type, which
        // nothing here would catch. The other readers check in the same order.
        if (!root.contains("name") || !root["name"].is_string() || root["name"].get<std::string>().empty()) {
            Fail(GraphWhere(), "'name' must be a non-empty string");
            return;
        }
        _graph.name = root["name"].get<std::string>();
    }

    // A faulty declaration is skipped and the rest are still read. The skipped variable is not
    // stored, so parameters that refer to it are reported too.
    void ReadVariables(const Json& root) {
        if (!root.contains("variables")) return;
        const Json& vars = root["variables"];
        if (!vars.is_object()) {
            Fail(GraphWhere(), "'variables' must be an object of name -> {\"type\", \"value\"}");
            return;
        }
        for (const auto& item : vars.items()) {
            std::string where = GraphWhere() + ", variable " + Quoted(item.key());
            const Json& decl = item.value();
            if (!decl.is_object() || !decl.contains("type") || !decl["type"].is_string()) {
                Fail(where, "must be an object with a \"type\"");
                continue;
            }
            CheckKeys(decl, {"type", "value"}, where);
            engine::ValueKind kind;
            std::string typeName = decl["type"].get<std::string>();
            // "none" is no use as a type here, because the initial value fixes the variable's kind
            // and parameters are checked against it.
            if (!engine::ParseValueKind(typeName, kind) || kind == engine::ValueKind::None) {
                Fail(where, "unknown type " + Quoted(typeName));
                continue;
            }
            // The default stays when "value" is omitted. A "value" that is present has to fit the
            // type, so null is accepted only for an object.
            engine::Value initial = DefaultOf(kind);
            std::string error;
            if (decl.contains("value") && !ValueFromJson(decl["value"], kind, initial, error)) {
                Fail(where, "value " + error);
                continue;
            }
            // The position in this vector becomes the index stored in parameters by ReadOne, so
            // entries must not be reordered or removed afterwards.
            _graph.variables.push_back({item.key(), std::move(initial)});
        }
    }

    // The C++ type of each returned value decides the kind, so 0, 0.f and 0.0 are not
    // interchangeable: they stand for int, float and double. ReadVariables refuses None
    // beforehand, so the empty value at the end serves no declared variable.
    static engine::Value DefaultOf(engine::ValueKind kind) {
        using engine::ValueKind;
        switch (kind) {
            case ValueKind::Bool:
                return false;
            case ValueKind::Int:
                return 0;
            case ValueKind::Float:
                return 0.f;
            case ValueKind::Double:
                return 0.0;
            case ValueKind::String:
                return std::string();
            case ValueKind::Vec2:
                return engine::Vec2(0);
            case ValueKind::Vec3:
                return engine::Vec3(0);
            case ValueKind::Color:
                return engine::Color();
            case ValueKind::Object:
                return static_cast<engine::GameObject*>(nullptr);
            case ValueKind::None:
                break;
        }
        return {};
    }

    // Names first, so that transitions and actions may point at states defined further down.
    void ReadStateNames(const Json& root) {
        // On failure the state list stays empty, and ReadStart and ReadStates test for that before
        // they go on.
        if (!root.contains("states") || !root["states"].is_object() || root["states"].empty()) {
            Fail(GraphWhere(), "'states' must be an object with at least one state");
            return;
        }
        for (const auto& item : root["states"].items()) {
            StateDef state;
            state.name = item.key();
            _graph.states.push_back(std::move(state));
        }
    }

    void ReadStart(const Json& root) {
        if (!root.contains("start") || !root["start"].is_string()) {
            Fail(GraphWhere(), "'start' must name the start state");
            return;
        }
        std::string start = root["start"].get<std::string>();
        _graph.startState = _graph.FindState(start);
        // With no states at all the fault has already been reported, so the start state is not
        // blamed as well.
        if (_graph.startState < 0 && !_graph.states.empty())
            Fail(GraphWhere(), "start state " + Quoted(start) + " is not a state of the graph");
    }

    // Stores the index of the target instead of its name: if "Play" is state 1, {"START": "Play"}
    // becomes {"START", 1}. A bad entry is reported and skipped, and the others are still read.
    void ReadTransitions(const Json& json, std::vector<TransitionDef>& out, const std::string& where) {
        if (!json.is_object()) {
            Fail(where, "transitions must be an object of event -> state");
            return;
        }
        for (const auto& item : json.items()) {
            if (item.key().empty()) {
                Fail(where, "an event name is empty");
                continue;
            }
            if (!item.value().is_string()) {
                Fail(where, "event " + Quoted(item.key()) + " must lead to a state name");
                continue;
            }
            std::string target = item.value().get<std::string>();
            int index = _graph.FindState(target);
            if (index < 0) {
                Fail(where, "event " + Quoted(item.key()) + " leads to unknown state " + Quoted(target));
                continue;
            }
            out.push_back({item.key(), index});
        }
    }

    void ReadStates(const Json& root) {
        // Also protects the lookup below: the list is empty when "states" is missing or not an
        // object, and then it must not be iterated here.
        if (_graph.states.empty()) return;
        size_t s = 0;
        for (const auto& item : root["states"].items()) {
            // Pairs the JSON entries with the states by position, relying on both loops walking
            // the same unchanged object. The index moves on before any `continue`, so a faulty
            // state does not shift those after it.
            StateDef& state = _graph.states[s++];
            std::string where = StateWhere(state.name);
            const Json& body = item.value();
            if (!body.is_object()) {
                Fail(where, "a state must be an object");
                continue;
            }
            CheckKeys(body, {"actions", "transitions"}, where);
            if (body.contains("transitions")) ReadTransitions(body["transitions"], state.transitions, where);
            if (!body.contains("actions")) continue;
            if (!body["actions"].is_array()) {
                Fail(where, "'actions' must be an array");
                continue;
            }
            // Counts from 1 for the messages, so the first action is "action 1".
            int number = 0;
            for (const Json& action : body["actions"]) ReadAction(action, state, ++number);
        }
    }

    // Adds the action to the state only when its parameters were read without error and its
    // validator, if it has one, found no fault.
    void ReadAction(const Json& json, StateDef& state, int number) {
        std::string where = StateWhere(state.name) + ", action " + std::to_string(number);
        if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
            Fail(where, "an action must be an object with a \"type\"");
            return;
        }
        std::string typeName = json["type"].get<std::string>();
        where += " " + Quoted(typeName);
        CheckKeys(json, {"type", "params"}, where);
        std::shared_ptr<const ActionType> type = _registry.Find(typeName);
        if (!type) {
            Fail(where, "unknown action type " + Quoted(typeName));
            return;
        }
        // Static, so that `params` can refer to it without a copy. With no "params" given, the
        // declared parameters are still gone through below, to fill in defaults and report missing
        // ones.
        static const Json kNoParams = Json::object();
        const Json& params = json.contains("params") ? json["params"] : kNoParams;
        if (!params.is_object()) {
            Fail(where, "'params' must be an object");
            return;
        }
        // Marks where this action's parameter errors begin. If the list held 2 errors before and 3
        // after, the action is dropped, but errors from earlier actions do not keep its validator
        // from running.
        size_t errorsBefore = _errors.size();
        ActionDef def{type, {}};
        for (const auto& item : params.items()) {
            bool declared = false;
            for (const ParamDecl& decl : type->params) declared = declared || decl.name == item.key();
            if (!declared) Fail(where, "unknown parameter " + Quoted(item.key()));
        }
        // Follows the declared order, not that of the JSON, because ReadParam looks up a
        // sameKindAs parameter among those already stored in def.params.
        for (const ParamDecl& decl : type->params) ReadParam(params, decl, def.params, where);
        if (_errors.size() != errorsBefore) return;
        // Runs only on parameters that were read cleanly, so a validator may rely on their
        // declared kinds. The graph it gets is still being filled: variables and state names are
        // complete, but actions are present only for what has been read so far.
        if (type->validate) {
            ActionCheck check(_graph, state.name);
            type->validate(def.params, check);
            for (const std::string& failure : check.Failures()) Fail(where, failure);
            if (check.Failed()) return;
        }
        state.actions.push_back(std::move(def));
    }

    // Settles the expected kind first, then reads a single value or a list. For "SetVariable" on a
    // float variable, `value` is declared with kind None but takes Float from `variable`, so a
    // written 3 is read as a float.
    void ReadParam(const Json& params, const ParamDecl& decl, ParamSet& out, const std::string& where) {
        engine::ValueKind kind = decl.kind;
        if (!decl.sameKindAs.empty()) {
            const Param& other = out.Get(decl.sameKindAs);
            if (!other.IsSet()) return;  // The other parameter's own error says enough.
            kind = other.Kind();
        }
        std::string prefix = "parameter " + Quoted(decl.name) + " ";
        const Json* json = params.contains(decl.name) ? &params[decl.name] : nullptr;
        // Treats an explicit null as an omitted parameter, so it gets the default, or the
        // "missing" error when it is required.
        if (json && json->is_null()) json = nullptr;
        if (!json) {
            if (decl.required) {
                Fail(where, "missing parameter " + Quoted(decl.name));
            } else if (decl.list) {
                // An omitted optional list is stored as an empty one. An optional single value
                // without a default is not stored at all, which is what validators and actions
                // test for.
                out.SetList(decl.name, {});
            } else if (!decl.defaultValue.IsNone()) {
                out.Set(decl.name, Param::Literal(decl.defaultValue));
            }
            return;
        }
        std::string error;
        if (decl.list) {
            if (!json->is_array()) {
                Fail(where, prefix + "must be a list");
                return;
            }
            std::vector<Param> list;
            for (size_t i = 0; i < json->size(); ++i) {
                Param p;
                // The first bad item ends the list and nothing is stored for the parameter. Items
                // are counted from 1 in the message.
                if (!ReadOne((*json)[i], decl, kind, p, error)) {
                    Fail(where, prefix + "item " + std::to_string(i + 1) + " " + error);
                    return;
                }
                list.push_back(std::move(p));
            }
            out.SetList(decl.name, std::move(list));
            return;
        }
        Param p;
        if (!ReadOne(*json, decl, kind, p, error)) {
            Fail(where, prefix + error);
            return;
        }
        out.Set(decl.name, std::move(p));
    }

    // Tries the forms in turn: a variable reference, a value written with its kind, then a plain
    // value. A false return comes with `error` filled in and `out` unchanged; the caller adds the
    // place and the parameter name.
    bool ReadOne(const Json& json, const ParamDecl& decl, engine::ValueKind kind, Param& out,
                 std::string& error) {
        using engine::ValueKind;
        // Only an object with "var" as its sole key is a reference. With more keys it falls
        // through and ends in an error, since no kind is read from a JSON object.
        if (json.is_object() && json.size() == 1 && json.contains("var")) {
            if (!json["var"].is_string()) {
                error = "names a variable with something other than a string";
                return false;
            }
            std::string name = json["var"].get<std::string>();
            int index = _graph.FindVariable(name);
            if (index < 0) {
                error = "refers to unknown variable " + Quoted(name);
                return false;
            }
            ValueKind actual = _graph.variables[index].initial.Kind();
            // Variables must match exactly, without conversion: an int variable is refused where a
            // float is due, although a written 3 is accepted there. Kind None takes any variable.
            if (kind != ValueKind::None && actual != kind) {
                error = "expects " + std::string(engine::ValueKindName(kind)) + ", but variable " +
                        Quoted(name) + " is " + engine::ValueKindName(actual);
                return false;
            }
            // Resolves the name to its index now, so a misspelt variable is found when loading and
            // not when the action runs.
            out = Param::Variable(name, index, actual);
            return true;
        }
        if (decl.variableOnly) {
            error = "must name a variable, as {\"var\": \"name\"}";
            return false;
        }
        engine::Value value;
        // Lets the author pick the kind where any is allowed: {"float": 3} gives a float, while a
        // plain 3 would be inferred as an int. Where a kind is expected the written one must equal
        // it, so {"int": 3} is refused for a float. A key that names no kind falls through to the
        // general error below.
        if (json.is_object() && json.size() == 1) {
            ValueKind written;
            const std::string& key = json.begin().key();
            if (engine::ParseValueKind(key, written) && written != ValueKind::None) {
                if (kind != ValueKind::None && written != kind) {
                    error = "expects " + std::string(engine::ValueKindName(kind)) + ", got a " + key;
                    return false;
                }
                if (!ValueFromJson(json.begin().value(), written, value, error)) return false;
                out = Param::Literal(std::move(value));
                return true;
            }
        }
        bool ok = kind == ValueKind::None ? InferValueFromJson(json, value, error)
                                          : ValueFromJson(json, kind, value, error);
        if (!ok) return false;
        out = Param::Literal(std::move(value));
        return true;
    }

    // Held by reference, so the registry must outlive the loader. Found action types are kept in
    // the graph by shared_ptr.
    const ActionRegistry& _registry;
    Graph _graph;
    std::vector<std::string> _errors;
};

}  // namespace

GraphLoadResult LoadGraphString(std::string_view json, const ActionRegistry& registry,
                                std::string_view source) {
    return Loader(registry, source).Load(json);
}

// A file that cannot be opened is reported in the result like any other fault, so callers have one
// way to check. The path serves as the source in the messages.
GraphLoadResult LoadGraphFile(const std::string& path, const ActionRegistry& registry) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        GraphLoadResult result;
        result.errors.push_back(path + ": cannot open the file");
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadGraphString(text.str(), registry, path);
}

}  // namespace fsm
