#pragma once
// The device preference store: typed values by key in one file ("prefs.json") of the data directory.
// Every change is written at once, atomically. A key holds one type; setting another type replaces it,
// and reading it as a different type gives the default.
#include <string>

namespace engine::Prefs {

int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0.f);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
// Writes the store now; false when the file could not be written (the values stay in memory).
bool Save();
// Where the store lives (inside Paths::DataDir()).
std::string FilePath();
// Drops the in-memory copy, so the next call reads the file again (after the data directory changed).
void Reload();

}  // namespace engine::Prefs
