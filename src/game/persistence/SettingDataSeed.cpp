#include "game/persistence/SettingDataSeed.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/FileUtil.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Resources.h"

namespace {

constexpr const char* kDefaultSeedWord = "meadowlark";

std::optional<std::string> SeedWordIn(const std::string& text, const std::string& where) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        std::fprintf(stderr, "security settings: %s is not a JSON object; ignoring it\n", where.c_str());
        return std::nullopt;
    }
    auto it = j.find("prefSeedWord");
    if (it == j.end()) return std::nullopt;
    if (!it->is_string() || it->get<std::string>().empty()) {
        std::fprintf(stderr, "security settings: prefSeedWord in %s must be a non-empty string\n",
                     where.c_str());
        return std::nullopt;
    }
    return it->get<std::string>();
}

}  // namespace

std::string PreferenceSeedWord() {
    std::string word = kDefaultSeedWord;
    if (auto text = engine::Resources::ReadText("config/security.json"))
        if (auto w = SeedWordIn(*text, "content/config/security.json")) word = *w;
    const std::string local = (std::filesystem::path(engine::Paths::DataDir()) / "security.json").string();
    if (auto text = engine::FileUtil::ReadAll(local))
        if (auto w = SeedWordIn(*text, local)) word = *w;
    return word;
}
