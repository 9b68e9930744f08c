/*
 * Registers four component classes with the shared engine::TypeRegistry, pairing string names with
 * pointers to their members. Some classes expose methods as well as fields, so those too can be
 * reached through the registry.
 */
#include "game/core/ProviderTypes.h"

#include "game/core/KvCostCodec.h"
#include "game/core/KvCostControl.h"
#include "game/core/KvSimpleDestroy.h"
#include "game/core/KvSimpleEnable.h"
#include "game/core/SpriteProvider.h"
#include "platform/engine/TypeRegistry.h"

void RegisterProviderTypes() {
    auto& reg = engine::TypeRegistry::Instance();
    reg.Register<SpriteProvider>("SpriteProvider").Field("preparedSprite", &SpriteProvider::preparedSprite);
    // Init and Quit are registered next to the settings, so renaming or changing the signature of
    // either affects this table as well.
    reg.Register<KvSimpleDestroy>("KvSimpleDestroy")
        .Field("destroyTime", &KvSimpleDestroy::destroyTime)
        .Field("disableObject", &KvSimpleDestroy::disableObject)
        .Field("ignoreTimeScale", &KvSimpleDestroy::ignoreTimeScale)
        .Method("Init", &KvSimpleDestroy::Init)
        .Method("Quit", &KvSimpleDestroy::Quit);
    // The registered strings repeat the member names letter for letter, onDiableExec included, and
    // a lookup has to use the same spelling.
    reg.Register<KvSimpleEnable>("KvSimpleEnable")
        .Field("targetList", &KvSimpleEnable::targetList)
        .Field("targetString", &KvSimpleEnable::targetString)
        .Field("onEnableExec", &KvSimpleEnable::onEnableExec)
        .Field("onDiableExec", &KvSimpleEnable::onDiableExec)
        .Field("enableTarget", &KvSimpleEnable::enableTarget)
        .Method("Exec", &KvSimpleEnable::Exec);
    // Only fields are registered for this class, no methods.
    reg.Register<KvCostControl>("KvCostControl")
        .Field("costType", &KvCostControl::costType)
        .Field("amountText", &KvCostControl::amountText)
        .Field("shortingLimit", &KvCostControl::shortingLimit)
        .Field("prefixString", &KvCostControl::prefixString)
        .Field("cost", &KvCostControl::cost)
        .Field("costDouble", &KvCostControl::costDouble);
}
