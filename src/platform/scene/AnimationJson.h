#pragma once
// Small readers shared by the clip, curve and controller files: each names the place of a fault,
// so a designer's typo ends in a message that points at the file and the entry.
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/ContentError.h"
#include "platform/engine/Value.h"

namespace engine::animjson {

// Refuses keys outside `allowed`: a misspelt key would otherwise be silently ignored.
void AllowOnly(const nlohmann::json& obj, std::initializer_list<const char*> allowed,
               const ContentWhere& where);
const nlohmann::json& RequireObject(const nlohmann::json& j, const ContentWhere& where);
float Number(const nlohmann::json& obj, const char* key, float fallback, const ContentWhere& where);
float RequiredNumber(const nlohmann::json& obj, const char* key, const ContentWhere& where);
int Integer(const nlohmann::json& obj, const char* key, int fallback, const ContentWhere& where);
bool Bool(const nlohmann::json& obj, const char* key, bool fallback, const ContentWhere& where);
std::string String(const nlohmann::json& obj, const char* key, const std::string& fallback,
                   const ContentWhere& where);
std::string RequiredString(const nlohmann::json& obj, const char* key, const ContentWhere& where);
// An empty list when the key is absent.
const nlohmann::json& List(const nlohmann::json& obj, const char* key, const ContentWhere& where);
// A scalar as a Value: strings, whole numbers (int), other numbers (float), booleans; null gives none.
Value Scalar(const nlohmann::json& j, const ContentWhere& where);
ContentWhere Field(ContentWhere where, const std::string& field);

}  // namespace engine::animjson
