/*
 * Assembles the cipher settings in layers and caches the result. Load starts from the built-in
 * values, then lets ApplyJson lay the content file and after it the data directory's file on top,
 * so the later file wins. Current loads only when the cache is empty; Reload replaces the cache
 * unconditionally.
 */
#include "game/persistence/SecuritySettings.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/FileUtil.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Resources.h"

namespace kv {
namespace {

constexpr const char* kContentPath = "config/security.json";
constexpr const char* kFileName = "security.json";

// An empty optional means nothing has been loaded yet.
std::optional<SecuritySettings>& Loaded() {
    static std::optional<SecuritySettings> loaded;
    return loaded;
}

// Counts bytes, not characters: space (0x20) to tilde (0x7E) pass, while an accented letter in
// UTF-8 takes two bytes above that range and is refused.
bool IsCipherText(const std::string& text) {
    if (text.size() != 8) return false;
    for (unsigned char c : text) {
        if (c < 0x20 || c > 0x7E) return false;
    }
    return true;
}

void Report(const std::string& error) {
    std::fprintf(stderr, "security settings: %s\n", error.c_str());
}

}  // namespace

bool SecuritySettings::ApplyJson(const std::string& json, const std::string& where, std::string& error) {
    // With exceptions turned off, malformed text yields a discarded value, tested below.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = where + " is not a JSON object; ignoring it";
        return false;
    }
    // Work goes on in a copy, so a bad second key cannot leave the first one applied. Keys absent
    // from the file keep the value of the layer below.
    SecuritySettings next = *this;
    for (const auto& [key, value] : root.items()) {
        std::string* target = key == "encryptKey1"    ? &next.encryptKey1
                              : key == "encryptKey2"  ? &next.encryptKey2
                              : key == "prefSeedWord" ? &next.prefSeedWord
                                                      : nullptr;
        if (!target) {
            error = where + ": unknown key \"" + key + "\"; ignoring the file";
            return false;
        }
        if (!value.is_string()) {
            error = where + ": " + key + " must be a string; ignoring the file";
            return false;
        }
        const std::string text = value.get<std::string>();
        if (key == "prefSeedWord" ? text.empty() : !IsCipherText(text)) {
            error = where + ": " + key +
                    (key == "prefSeedWord" ? " must not be empty"
                                           : " must be exactly 8 printable ASCII characters") +
                    "; ignoring the file";
            return false;
        }
        *target = text;
    }
    *this = std::move(next);
    return true;
}

SecuritySettings SecuritySettings::Load() {
    SecuritySettings settings;
    std::string error;
    if (auto text = engine::Resources::ReadText(kContentPath)) {
        if (!settings.ApplyJson(*text, "content/" + std::string(kContentPath), error)) Report(error);
    } else {
        // Reported because this file ships with the game; the override further down is optional,
        // so its absence passes silently.
        Report("content/" + std::string(kContentPath) + " is missing; using the built-in values");
    }
    const std::string local = (std::filesystem::path(engine::Paths::DataDir()) / kFileName).string();
    if (auto text = engine::FileUtil::ReadAll(local)) {
        if (!settings.ApplyJson(*text, local, error)) Report(error);
    }
    return settings;
}

const SecuritySettings& SecuritySettings::Current() {
    auto& loaded = Loaded();
    if (!loaded) loaded = Load();
    return *loaded;
}

void SecuritySettings::Reload() {
    // Assigns into the same cached object, so references handed out by Current show the new
    // values.
    Loaded() = Load();
}

}  // namespace kv
