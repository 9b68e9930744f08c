/*
 * Turns the asset paths held by picture records into resource paths, loads the pictures, and
 * converts the three record types to and from JSON. GetSprite goes through Path and Load, so an
 * empty path ends as none without a load being tried.
 */
#include "game/ui/SSprite.h"

#include <string_view>

#include "game/core/ResourceSprite.h"
#include "game/ui/LocalizeRecords.h"

namespace {

void RemoveAll(std::string& text, std::string_view part) {
    // Searching resumes where the cut was made, so repeats that close up are removed too:
    // "a.png.png" ends as "a". The part must not be empty, or the loop would match forever without
    // erasing anything.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

std::optional<std::string> Load(const std::optional<std::string>& path) {
    return path ? KvUtility::LoadResourceSprite(*path) : std::nullopt;
}

}  // namespace

std::optional<std::string> SpriteResourcePath(const std::string& assetPath) {
    if (assetPath.empty()) return std::nullopt;
    std::string path = assetPath;
    // Both parts are removed wherever they occur, not only at the ends. A path made of nothing but
    // the folder prefix comes back as an empty string, which is still a value and not none.
    RemoveAll(path, "Assets/Resources/");
    RemoveAll(path, ".png");
    return path;
}

std::optional<std::string> SSprite::GetSprite() const {
    return Load(Path());
}
std::optional<std::string> SSpritedName::GetSprite() const {
    return Load(Path());
}
std::optional<std::string> SSpritedNameVal::GetSprite() const {
    return Load(Path());
}

namespace engine {

void FieldCodec<SSprite>::Read(SSprite& out, const nlohmann::json& j, LoadContext& ctx) {
    // Reads into a fresh record and assigns it last, so members that are not filled in hold their
    // defaults instead of what `out` had before.
    SSprite s;
    localize::ReadRecord(j, ctx, "{\"spriteAssetPath\": ...}",
                         {{"spriteAssetPath", localize::Into(s.spriteAssetPath)}});
    out = std::move(s);
}

nlohmann::json FieldCodec<SSprite>::Write(const SSprite& v, SaveContext&) {
    return {{"spriteAssetPath", v.spriteAssetPath}};
}

void FieldCodec<SSpritedName>::Read(SSpritedName& out, const nlohmann::json& j, LoadContext& ctx) {
    SSpritedName s;
    localize::ReadRecord(j, ctx, "{\"spriteAssetPath\": ..., \"spriteName\": ...}",
                         {{"spriteAssetPath", localize::Into(s.spriteAssetPath)},
                          {"spriteName", localize::Into(s.spriteName)}});
    out = std::move(s);
}

nlohmann::json FieldCodec<SSpritedName>::Write(const SSpritedName& v, SaveContext&) {
    return {{"spriteAssetPath", v.spriteAssetPath}, {"spriteName", v.spriteName}};
}

void FieldCodec<SSpritedNameVal>::Read(SSpritedNameVal& out, const nlohmann::json& j, LoadContext& ctx) {
    SSpritedNameVal s;
    localize::ReadRecord(j, ctx, "{\"spriteAssetPath\": ..., \"spriteName\": ..., \"val\": ...}",
                         {{"spriteAssetPath", localize::Into(s.spriteAssetPath)},
                          {"spriteName", localize::Into(s.spriteName)},
                          {"val", localize::Into(s.val)}});
    out = std::move(s);
}

nlohmann::json FieldCodec<SSpritedNameVal>::Write(const SSpritedNameVal& v, SaveContext&) {
    // The keys must match those in Read above, or a saved record would not load back.
    return {{"spriteAssetPath", v.spriteAssetPath}, {"spriteName", v.spriteName}, {"val", v.val}};
}

}  // namespace engine
