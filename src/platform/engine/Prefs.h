#pragma once
// The device preference store: typed values by key in one file ("prefs.json") of the data directory.
// Every change is written at once, atomically (inside a Batch: once, when the batch closes). A key holds one type; setting another type replaces it,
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
// Holds back the writes of a group of changes and writes the store once when the outermost batch
// closes: a settings screen storing a dozen values makes one file write, not a dozen (each is a
// synced atomic replace), and the file never holds half of the group.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};
// Where the store lives (inside Paths::DataDir()).
std::string FilePath();
// Drops the in-memory copy, so the next call reads the file again (after the data directory changed).
void Reload();

}  // namespace engine::Prefs
