#include "platform/engine/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace engine::Paths {
namespace fs = std::filesystem;

namespace {
std::string g_dir;

std::string Choose() {
    if (const char* env = std::getenv("SOCCER_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / kGameFolder).string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / kGameFolder).string();
}
}  // namespace

const std::string& DataDir() {
    if (g_dir.empty()) g_dir = Choose();
    std::error_code ec;
    fs::create_directories(g_dir, ec);
    return g_dir;
}

void SetDataDir(const std::string& dir) { g_dir = dir; }
void Reset() { g_dir.clear(); }

}  // namespace engine::Paths
