/*
 * Collects uses of string-table keys from C++ text and JSON content and lists those a table lacks.
 * For code, comments and raw strings are blanked first and a pattern then finds the literal
 * lookups. For content, a recursive walk reads the key fields of known component types and builds
 * the object path on the way. ScanTree runs both over whole directories and joins the results,
 * code first, and MissingKeys turns them into messages. Blanking must keep the line breaks, since
 * line numbers are counted in the blanked text.
 */
#include "KeyScan.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace keyscan {
namespace {
namespace fs = std::filesystem;

// The text with comments and the insides of raw string literals blanked out (line breaks kept, so
// line numbers stay right). Other literals are kept whole, so a "//" inside one is not taken for a
// comment; a lookup cannot hide in them, since its quotes would have to be escaped.
std::string WithoutComments(std::string_view s) {
    // Characters are overwritten and never removed, so a position in the result is the same
    // position in the input.
    std::string out(s);
    size_t i = 0;
    while (i < s.size()) {
        if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n') out[i++] = ' ';
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t end = s.find("*/", i + 2);
            // A comment that is never closed runs to the end of the text.
            const size_t stop = end == std::string_view::npos ? s.size() : end + 2;
            for (; i < stop; ++i)
                if (s[i] != '\n') out[i] = ' ';
        } else if (s[i] == 'R' && i + 1 < s.size() && s[i + 1] == '"') {
            const size_t open = s.find('(', i + 2);
            if (open == std::string_view::npos) return out;
            // The end mark is built from the delimiter between the quote and the bracket: R"src(
            // has to be closed by )src", and a plain )" inside does not end it.
            std::string close(1, ')');
            close.append(s.substr(i + 2, open - i - 2));
            close.push_back('"');
            const size_t end = s.find(close, open);
            const size_t stop = end == std::string_view::npos ? s.size() : end;
            for (i = open + 1; i < stop; ++i)
                if (s[i] != '\n') out[i] = ' ';
            // Continues after the end mark; otherwise its quote would be read as the start of a
            // new literal.
            i = end == std::string_view::npos ? s.size() : end + close.size();
        } else if (s[i] == '"' || s[i] == '\'') {
            // A backslash skips two characters, so an escaped quote does not end the literal. The
            // scan also stops at a line break, so an unpaired quote cannot swallow the lines after
            // it.
            const char q = s[i++];
            while (i < s.size() && s[i] != q && s[i] != '\n') i += s[i] == '\\' ? 2 : 1;
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // Drops the backslash and keeps what follows, so say \"hi\" becomes say "hi". A backslash
        // at the very end has nothing to escape and is kept.
        if (s[i] == '\\' && i + 1 < s.size()) ++i;
        out += s[i];
    }
    return out;
}

// Returns the first component of the type, or null. The pointer leads into the given array and is
// valid only as long as that is.
const nlohmann::json* FindComponent(const nlohmann::json& components, const char* type) {
    for (const auto& c : components)
        if (c.is_object() && c.value("type", "") == type) return &c;
    return nullptr;
}

std::string AuthoredText(const nlohmann::json& components) {
    // The order sets the priority: TextMesh is tried first, and Text is used when there is no
    // TextMesh or it has no string text.
    for (const char* type : {"TextMesh", "Text"})
        if (const auto* c = FindComponent(components, type))
            if (c->contains("text") && (*c)["text"].is_string()) return (*c)["text"].get<std::string>();
    return "";
}

void Walk(const nlohmann::json& j, const std::string& file, const std::string& path,
          std::vector<KeyUse>& out) {
    if (j.is_array()) {
        // An array adds no name, so its elements get the path of the object that holds it.
        for (const auto& e : j) Walk(e, file, path, out);
        return;
    }
    if (!j.is_object()) return;
    // A copy for this object, so its name reaches its descendants but not its siblings: "a" inside
    // "UI" becomes "UI/a".
    std::string here = path;
    if (j.contains("name") && j["name"].is_string())
        here = path.empty() ? j["name"].get<std::string>() : path + "/" + j["name"].get<std::string>();
    // Ignores empty values and those that are not strings, so the callers below can pass on
    // whatever the field holds.
    const auto add = [&](const nlohmann::json& v) {
        if (v.is_string() && !v.get<std::string>().empty()) out.push_back({v.get<std::string>(), file, here});
    };
    if (j.contains("components") && j["components"].is_array()) {
        const nlohmann::json& components = j["components"];
        for (const auto& c : components) {
            if (!c.is_object()) continue;
            const std::string type = c.value("type", "");
            if (type == "KvLocalizeFormat" || type == "KvLocalizeFormatInverse" ||
                type == "KvLocalizeOnAppStart") {
                // A key that is absent or not a string is treated like an empty one and leads to
                // the authored text.
                const std::string key =
                    c.contains("key") && c["key"].is_string() ? c["key"].get<std::string>() : "";
                add(key.empty() ? nlohmann::json(AuthoredText(components)) : nlohmann::json(key));
            } else if (type == "KvLocalizeLink" && c.contains("key") && c["key"].is_array()) {
                for (const auto& k : c["key"]) add(k);
            } else if (type == "LeagueStatic" && c.contains("leagueName")) {
                add(c["leagueName"]);
            } else if (type == "LanSelectUI" && c.contains("lanEntity") && c["lanEntity"].is_array()) {
                for (const auto& e : c["lanEntity"])
                    if (e.is_object() && e.contains("id")) add(e["id"]);
            }
        }
    }
    // Goes into every other field, not just "children", so nested objects are found wherever they
    // are. The components were handled above, so an object's own keys come before those of its
    // descendants.
    for (const auto& [name, value] : j.items())
        if (name != "components") Walk(value, file, here, out);
}

std::string ReadFile(const fs::path& p) {
    // Binary mode hands over the bytes unchanged. A file that cannot be opened gives an empty
    // string.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<fs::path> FilesUnder(const std::string& dir, std::initializer_list<const char*> extensions) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        for (const char* x : extensions)
            if (ext == x) files.push_back(e.path());
    }
    // The directory iterator promises no order; sorting makes the reports the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<KeyUse> KeysInSource(std::string_view text, const std::string& file) {
    // Spaces and line breaks may stand between the parts of the call. The group takes the
    // literal's body, stepping over escaped characters, so an escaped quote does not end the key.
    static const std::regex call(R"re(\bl10n\s*::\s*Get\s*\(\s*"((?:[^"\\\n]|\\.)*)")re");
    // Needs a name of its own, because the match iterators point into this string during the loop.
    const std::string code = WithoutComments(text);
    std::vector<KeyUse> out;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator(); ++it) {
        const auto line = 1 + std::count(code.begin(), code.begin() + it->position(0), '\n');
        out.push_back({Unescape((*it)[1].str()), file, "line " + std::to_string(line)});
    }
    return out;
}

std::vector<KeyUse> KeysInContent(const nlohmann::json& json, const std::string& file) {
    std::vector<KeyUse> out;
    Walk(json, file, "", out);
    return out;
}

std::vector<KeyUse> ScanTree(const std::string& sourceDir, const std::string& contentDir) {
    std::vector<KeyUse> all;
    for (const auto& p : FilesUnder(sourceDir, {".h", ".cpp"})) {
        // Written with forward slashes on every platform, so the messages look the same
        // everywhere.
        auto uses = KeysInSource(ReadFile(p), fs::relative(p, sourceDir).generic_string());
        all.insert(all.end(), uses.begin(), uses.end());
    }
    for (const auto& p : FilesUnder(contentDir, {".json"})) {
        const std::string name = fs::relative(p, contentDir).generic_string();
        // Parses without exceptions and allows comments in the JSON. A failure comes back as a
        // discarded value, so the error thrown below can name the file.
        const auto json = nlohmann::json::parse(ReadFile(p), nullptr, false, true);
        if (json.is_discarded())
            throw std::runtime_error(name + ": not valid JSON, so its keys cannot be checked");
        auto uses = KeysInContent(json, name);
        all.insert(all.end(), uses.begin(), uses.end());
    }
    return all;
}

std::vector<std::string> MissingKeys(const std::vector<KeyUse>& uses, const l10n::StringTable& table) {
    std::vector<std::string> out;
    // Works per use, so a key missing in two places gives two lines, in the order of the uses.
    for (const auto& u : uses)
        if (!table.HasKey(u.key))
            out.push_back(u.file + " (" + u.where + "): key \"" + u.key + "\" is not in the string tables");
    return out;
}

}  // namespace keyscan
