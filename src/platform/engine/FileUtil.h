#pragma once
// Whole-file reads and crash-safe writes.
#include <optional>
#include <string>
#include <string_view>

namespace engine::FileUtil {

std::optional<std::string> ReadAll(const std::string& path);
// Writes to "<path>.tmp", flushes it to disk, then renames it over `path`, so a crash leaves either
// the old or the new file, never a torn one. Returns false (and leaves `path` untouched) on failure.
bool WriteAtomic(const std::string& path, std::string_view data);
// Flushes a file's data to disk (fsync); false when it cannot be opened or synced.
bool SyncFile(const std::string& path);

}  // namespace engine::FileUtil
