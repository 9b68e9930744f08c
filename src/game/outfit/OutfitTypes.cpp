/*
 * Makes the two outfit components known to the type registry by name, with their public fields and
 * the methods that can be called by name. The static flag lets the body run once, so repeated
 * calls return at once.
 */
#include "game/outfit/OutfitTypes.h"

#include "game/outfit/BallOutfit.h"
#include "game/outfit/CharOutfit.h"
#include "platform/engine/TypeRegistry.h"

void RegisterOutfitTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    // The names are plain strings tied to member pointers, so renaming a C++ member does not
    // change the name it is registered under.
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<CharOutfit>("CharOutfit")
        .Field("layerName", &CharOutfit::layerName)
        .Field("hairAnchor", &CharOutfit::hairAnchor)
        .Field("head", &CharOutfit::head)
        .Field("body", &CharOutfit::body)
        .Field("upper", &CharOutfit::upper)
        .Field("down", &CharOutfit::down)
        .Field("socks", &CharOutfit::socks)
        .Field("shoes", &CharOutfit::shoes)
        .Field("setOutfitWithEnable", &CharOutfit::setOutfitWithEnable)
        .Field("isVSPlayer", &CharOutfit::isVSPlayer)
        .Method("UpdateOutfit", static_cast<void (CharOutfit::*)()>(&CharOutfit::UpdateOutfit))
        .Method("SetFaceBlend", &CharOutfit::SetFaceBlend)
        .Method("SetLayerMask", &CharOutfit::SetLayerMask);
    // UpdateOutfit is overloaded, so the cast is needed to select the form without arguments; the
    // form taking a ball id is not registered.
    registry.Register<BallOutfit>("BallOutfit")
        .Field("layerName", &BallOutfit::layerName)
        .Field("ballRenderer", &BallOutfit::ballRenderer)
        .Field("isVSPlayer", &BallOutfit::isVSPlayer)
        .Method("UpdateOutfit", static_cast<void (BallOutfit::*)()>(&BallOutfit::UpdateOutfit));
}
