#pragma once
// The readable form of a stored profile record: the header (version, fileName, versionControlType,
// readTime, writeTime) and the profile with every stored field. Guarded numbers appear as plain
// numbers and flag names unscrambled, so a person can read and edit it. The save tool prints and
// reads it, and the shipped default profile is built from it.
//
//   { "header": { "version": "1.0" | null, "fileName": "userData", "versionControlType": "noControl",
//                 "readTime": "2031-05-06 07:08:09.0000000", "writeTime": ... },
//     "profile": { "version": 0, "bucks": 10, ..., "flag": { "tutorial": 1 } | null } }
//
// A missing optional part of the profile is null. Reading is strict: a missing or unknown field,
// or a value of the wrong kind or out of range, fails with a message naming the field.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/persistence/KvFileData.h"
#include "game/persistence/KvFileResult.h"

namespace kv::ProfileJson {

// Fails when the record's body is not a profile.
KvFileResult<nlohmann::json> Write(const KvFileData& record);
KvFileResult<std::shared_ptr<KvFileData>> Read(const nlohmann::json& json);
// The text form of Read; also fails on text that is not JSON.
KvFileResult<std::shared_ptr<KvFileData>> Parse(std::string_view text);

// "yyyy-MM-dd HH:mm:ss.fffffff": every tick, so a record survives the trip through JSON.
std::string TimeText(const DateTime& time);
std::optional<DateTime> ParseTime(std::string_view text);

}  // namespace kv::ProfileJson
