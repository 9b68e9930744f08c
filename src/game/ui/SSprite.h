#pragma once
// Picture references that content and catalog records carry as a path from the editor's asset
// folder ("Assets/Resources/ui/ball/ball3.png"); the picture is loaded from the resource folder by
// the path with that folder prefix and the file extension taken off ("ui/ball/ball3").
#include <optional>
#include <string>

#include "platform/engine/FieldCodec.h"

// `assetPath` without any "Assets/Resources/" or ".png"; none for an empty path.
std::optional<std::string> SpriteResourcePath(const std::string& assetPath);

struct SSprite {
    std::string spriteAssetPath;

    std::optional<std::string> Path() const { return SpriteResourcePath(spriteAssetPath); }
    // The picture at Path(), or none.
    std::optional<std::string> GetSprite() const;
    bool operator==(const SSprite&) const = default;
};

struct SSpritedName {
    std::string spriteAssetPath;
    std::string spriteName;

    std::optional<std::string> Path() const { return SpriteResourcePath(spriteAssetPath); }
    std::optional<std::string> GetSprite() const;
    bool operator==(const SSpritedName&) const = default;
};

struct SSpritedNameVal {
    std::string spriteAssetPath;
    std::string spriteName;
    int val = 0;

    std::optional<std::string> Path() const { return SpriteResourcePath(spriteAssetPath); }
    std::optional<std::string> GetSprite() const;
    // The path and the name without the value.
    SSpritedName GetSSpritedName() const { return {spriteAssetPath, spriteName}; }
    bool operator==(const SSpritedNameVal&) const = default;
};

// In content: {"spriteAssetPath": "...", "spriteName": "...", "val": 3}, members as the record has.
namespace engine {
template <>
struct FieldCodec<SSprite> {
    static const char* Name() { return "SSprite"; }
    static void Read(SSprite& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const SSprite& v, SaveContext& ctx);
};
template <>
struct FieldCodec<SSpritedName> {
    static const char* Name() { return "SSpritedName"; }
    static void Read(SSpritedName& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const SSpritedName& v, SaveContext& ctx);
};
template <>
struct FieldCodec<SSpritedNameVal> {
    static const char* Name() { return "SSpritedNameVal"; }
    static void Read(SSpritedNameVal& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const SSpritedNameVal& v, SaveContext& ctx);
};
}  // namespace engine
