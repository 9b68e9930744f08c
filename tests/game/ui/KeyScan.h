#pragma once
// Finds the string-table keys the game uses, so a test can check that the tables have them all.
//
// The convention the game keeps so that keys can be found:
// - code looks keys up with a literal, l10n::Get("key") (comments are skipped);
// - content names keys in the fields of the components that show them: "key" of KvLocalizeFormat,
//   KvLocalizeFormatInverse and KvLocalizeOnAppStart (when empty, the text authored on the same
//   object's TextMesh, else its Text, is the key), every entry of KvLocalizeLink's "key",
//   LeagueStatic's "leagueName", and the language ids of LanSelectUI (the options panel shows the
//   chosen language by its key).
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/l10n/StringTable.h"

namespace keyscan {

struct KeyUse {
    std::string key;
    std::string file;
    std::string where;  // "line 12" in code, the object's path in content
};

std::vector<KeyUse> KeysInSource(std::string_view text, const std::string& file);
std::vector<KeyUse> KeysInContent(const nlohmann::json& json, const std::string& file);
// Every .h/.cpp under `sourceDir` and every .json under `contentDir`; file names relative to them.
// Throws std::runtime_error for a content file that is not JSON.
std::vector<KeyUse> ScanTree(const std::string& sourceDir, const std::string& contentDir);

// One line per use whose key the table lacks: "<file> (<where>): key \"<key>\" is not in the string tables".
std::vector<std::string> MissingKeys(const std::vector<KeyUse>& uses, const l10n::StringTable& table);

}  // namespace keyscan
