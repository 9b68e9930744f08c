#pragma once
// Pictures in the resource folder. The sprite registry knows every picture by its resource path
// ("ui/icon/coin"), so loading one is asking the registry for that path; the answer is the name an
// image draws.
#include <optional>
#include <string>

namespace KvUtility {

// The sprite at resource path `path`; none for an empty path or one the resources do not hold.
std::optional<std::string> LoadResourceSprite(const std::string& path);

}  // namespace KvUtility
