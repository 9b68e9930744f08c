#include "platform/engine/Prefs.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/engine/FileUtil.h"
#include "platform/engine/Paths.h"

namespace engine::Prefs {
namespace {

using json = nlohmann::json;

struct Store {
    bool loaded = false;
    std::string path;
    json values = json::object();  // key -> {"int": n} | {"float": x} | {"string": s}
    int batches = 0;                // open Batch scopes
    bool unsaved = false;           // changed inside a batch
};

Store& S() {
    static Store s;
    return s;
}

bool WellFormed(const json& j) {
    if (!j.is_object()) return false;
    for (auto& [k, v] : j.items()) {
        if (!v.is_object() || v.size() != 1) return false;
        if (v.contains("int") ? !v["int"].is_number_integer()
            : v.contains("float") ? !v["float"].is_number()
            : v.contains("string") ? !v["string"].is_string()
            : true)
            return false;
    }
    return true;
}

Store& Loaded() {
    Store& s = S();
    const std::string path = FilePath();
    if (s.loaded && s.path == path) return s;
    s.loaded = true;
    s.path = path;
    s.values = json::object();
    auto text = FileUtil::ReadAll(path);
    if (!text) return s;
    json j = json::parse(*text, nullptr, false);
    if (!j.is_discarded() && WellFormed(j)) {
        s.values = std::move(j);
        return s;
    }
    // A damaged or tampered file: keep it aside for inspection and start from the defaults.
    const std::string aside = path + ".bad-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    std::fprintf(stderr, "preferences: %s is damaged; moved it to %s and started from defaults\n", path.c_str(),
                 aside.c_str());
    return s;
}

const json* Find(const std::string& key, const char* type) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end() || !it->contains(type)) return nullptr;
    return &(*it)[type];
}

// Writes now, or marks the change for the end of the open batch.
void Changed() {
    Store& s = S();
    if (s.batches > 0)
        s.unsaved = true;
    else
        Save();
}

void Put(const std::string& key, const char* type, json v) {
    Loaded().values[key] = json{{type, std::move(v)}};
    Changed();
}

}  // namespace

std::string FilePath() { return (std::filesystem::path(Paths::DataDir()) / "prefs.json").string(); }

int GetInt(const std::string& key, int d) {
    const json* v = Find(key, "int");
    return v ? v->get<int>() : d;
}
float GetFloat(const std::string& key, float d) {
    const json* v = Find(key, "float");
    return v ? v->get<float>() : d;
}
std::string GetString(const std::string& key, const std::string& d) {
    const json* v = Find(key, "string");
    return v ? v->get<std::string>() : d;
}
void SetInt(const std::string& key, int value) { Put(key, "int", value); }
void SetFloat(const std::string& key, float value) { Put(key, "float", value); }
void SetString(const std::string& key, const std::string& value) { Put(key, "string", value); }
bool HasKey(const std::string& key) { return Loaded().values.contains(key); }
void DeleteKey(const std::string& key) {
    if (Loaded().values.erase(key) > 0) Changed();
}
void DeleteAll() {
    Loaded().values = json::object();
    Changed();
}
bool Save() {
    Store& s = Loaded();
    return FileUtil::WriteAtomic(s.path, s.values.dump(1));
}
void Reload() { S().loaded = false; }

Batch::Batch() { ++S().batches; }
Batch::~Batch() {
    Store& s = S();
    if (--s.batches > 0 || !s.unsaved) return;
    s.unsaved = false;
    Save();
}

}  // namespace engine::Prefs
