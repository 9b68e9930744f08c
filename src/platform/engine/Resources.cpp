#include "platform/engine/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/engine/ContentError.h"

namespace engine::Resources {
namespace fs = std::filesystem;

namespace {
std::string g_dir;
std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> g_json;

// As fs::path(p).has_extension() says, without building a path: templates are looked up by name
// many times a match and splitting the name into a path each time cost more than the lookup.
bool HasExtension(const std::string& p) {
    const size_t slash = p.rfind('/');
    const std::string_view file = slash == std::string::npos ? std::string_view(p) : std::string_view(p).substr(slash + 1);
    if (file == "." || file == "..") return false;
    const size_t dot = file.rfind('.');
    return dot != std::string_view::npos && dot != 0;
}

std::string WithExtension(const std::string& p) { return HasExtension(p) ? p : p + ".json"; }
}  // namespace

const std::string& ContentDir() {
    if (g_dir.empty()) {
        const char* env = std::getenv("SOCCER_CONTENT_DIR");
        g_dir = (env && *env) ? env : KV_DEFAULT_CONTENT_DIR;
    }
    return g_dir;
}

void SetContentDir(const std::string& dir) {
    g_dir = dir;
    g_json.clear();
}

std::string FullPath(const std::string& contentPath) {
    const fs::path rel = fs::path(contentPath).lexically_normal();
    if (rel.is_absolute() || rel.empty() || *rel.begin() == "..") return "";
    return (fs::path(ContentDir()) / rel).string();
}

bool Exists(const std::string& p) {
    const std::string full = FullPath(p);
    std::error_code ec;
    return !full.empty() && fs::is_regular_file(full, ec);
}

std::optional<std::string> ReadText(const std::string& p) {
    const std::string full = FullPath(p);
    if (full.empty()) return std::nullopt;
    std::ifstream in(full, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::shared_ptr<const nlohmann::json> LoadJson(const std::string& contentPath) {
    const std::string path = WithExtension(contentPath);
    if (auto it = g_json.find(path); it != g_json.end()) return it->second;
    auto text = ReadText(path);
    if (!text) throw ContentError(path + ": file not found under " + ContentDir());
    auto j = std::make_shared<nlohmann::json>(nlohmann::json::parse(*text, nullptr, false, true));
    if (j->is_discarded()) {
        // Parse again with exceptions only to get the position of the fault.
        try {
            auto again = nlohmann::json::parse(*text, nullptr, true, true);
            (void)again;
        } catch (const std::exception& e) {
            throw ContentError(path + ": not valid JSON: " + e.what());
        }
        throw ContentError(path + ": not valid JSON");
    }
    g_json[path] = j;
    return j;
}

void ClearCache() { g_json.clear(); }

}  // namespace engine::Resources
