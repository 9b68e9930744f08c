/*
 * Makes the settings of the screen placement and sprite loading components known by name, leaving
 * out running state such as _loadedSprite.
 */
#include "game/ui/ScreenStackTypes.h"

#include "game/ui/SpriteResourceLoader.h"
#include "game/ui/UIPlacement.h"
#include "platform/engine/TypeRegistry.h"

void RegisterScreenStackTypes() {
    auto& reg = engine::TypeRegistry::Instance();
    // An enum field; EnumNames in UIPlacement.cpp lists its value names.
    reg.Register<UIPlacement>("UIPlacement").Field("_placeType", &UIPlacement::_placeType);
    reg.Register<SpriteResourceLoader>("SpriteResourceLoader")
        .Field("target", &SpriteResourceLoader::target)
        .Field("spriteResourcePath", &SpriteResourceLoader::spriteResourcePath)
        .Field("makeNativeSize", &SpriteResourceLoader::makeNativeSize);
}
