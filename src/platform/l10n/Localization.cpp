/*
 * Looks texts up in one process-wide state that holds the merged tables, the language and the
 * listeners. Tables are read on the first lookup unless someone put them in use before. Switching
 * the language reads nothing again, since a table holds all its languages; it changes the name and
 * runs the listeners.
 */
#include "platform/l10n/Localization.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/l10n/TableError.h"

namespace l10n {
namespace {
namespace fs = std::filesystem;

struct State {
    std::optional<StringTable> table;  // empty until loaded or set
    std::string language = "english";
    std::vector<std::pair<ListenerId, std::function<void()>>> listeners;
    ListenerId nextId = 0;
};

State& S() {
    static State s;
    return s;
}

const StringTable& Tables() {
    State& s = S();
    // If loading throws, `table` stays empty and the next lookup tries again. A missing folder
    // gives an empty table, which counts as loaded and is not looked for again.
    if (!s.table) s.table = LoadTables();
    return *s.table;
}

}  // namespace

std::string Get(const std::string& key) {
    return Get(key, S().language);
}

std::string Get(const std::string& key, const std::string& language) {
    const std::string* text = Tables().Find(key, language);
    return text ? *text : key;
}

const std::string& Language() {
    return S().language;
}

void SetLanguage(const std::string& language) {
    State& s = S();
    s.language = language;
    // Listeners redraw, and a redraw may disable other listeners' objects: work from a copy of the
    // ids and skip those removed meanwhile.
    std::vector<ListenerId> ids;
    ids.reserve(s.listeners.size());
    // A listener added during the notice has no id in this copy and waits for the next switch.
    for (const auto& l : s.listeners) ids.push_back(l.first);
    for (ListenerId id : ids) {
        auto it = std::find_if(s.listeners.begin(), s.listeners.end(),
                               [id](const auto& l) { return l.first == id; });
        if (it == s.listeners.end()) continue;
        const std::function<void()> fn = it->second;  // the call may erase the entry
        fn();
    }
}

ListenerId AddListener(std::function<void()> fn) {
    State& s = S();
    // Ids start at 1, so 0 never names a listener.
    const ListenerId id = ++s.nextId;
    s.listeners.emplace_back(id, std::move(fn));
    return id;
}

void RemoveListener(ListenerId id) {
    std::erase_if(S().listeners, [id](const auto& l) { return l.first == id; });
}

size_t ListenerCount() {
    return S().listeners.size();
}

StringTable LoadTables(const std::string& folder) {
    StringTable all;
    const std::string dir = engine::Resources::FullPath(folder);
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(dir, ec)) return all;
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".csv")
            names.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting keeps the order of languages, and the file blamed
    // for a repeated key, the same on every machine.
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        // The path keeps the folder as given, for example "strings/ui.csv", for both the read and
        // the error messages.
        const std::string path = (fs::path(folder) / name).generic_string();
        const auto text = engine::Resources::ReadText(path);
        if (!text) throw TableError(path, 1, "cannot be read");
        all.Merge(StringTable::Parse(*text, path));
    }
    return all;
}

void LoadContentTables() {
    // The assignment happens after loading has succeeded, so a throw keeps the old table.
    S().table = LoadTables();
}

void UseTable(StringTable table) {
    S().table = std::move(table);
}

const StringTable& Table() {
    return Tables();
}

// `nextId` is left alone, so an id from before the reset cannot remove a listener added after it.
void Reset() {
    State& s = S();
    s.table.reset();
    s.language = "english";
    s.listeners.clear();
}

}  // namespace l10n
