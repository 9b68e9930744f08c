#pragma once
// Content files by path under the content folder (content/ of the source tree unless set otherwise).
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ContentError.h"

namespace engine::Resources {

// The content root; the first call picks $SOCCER_CONTENT_DIR or the build's content folder.
const std::string& ContentDir();
void SetContentDir(const std::string& dir);
// Full file path of a content path; "" when the path tries to leave the content folder.
std::string FullPath(const std::string& contentPath);
bool Exists(const std::string& contentPath);
std::optional<std::string> ReadText(const std::string& contentPath);
// A parsed JSON file, cached by path. Throws ContentError naming the file when it is missing or bad.
// A path without an extension gets ".json".
std::shared_ptr<const nlohmann::json> LoadJson(const std::string& contentPath);
void ClearCache();

}  // namespace engine::Resources
