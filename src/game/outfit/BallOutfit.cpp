/*
 * Both UpdateOutfit forms find a ball item and hand it to Dress, which sets the material, then the
 * layer number that Awake resolved.
 */
#include "game/outfit/BallOutfit.h"

#include "game/outfit/OutfitSource.h"
#include "game/persistence/StartFlag.h"

void BallOutfit::Awake() {
    _layerNum = outfit::LayerOf(layerName);
}

void BallOutfit::OnEnable() {
    if (StartFlag::isStart()) UpdateOutfit();
}

void BallOutfit::OnDestroy() {
    if (ballRenderer) ballRenderer->SetSharedMaterials({});
}

void BallOutfit::UpdateOutfit() {
    Dress(outfit::WornItem(ItemType::Ball, isVSPlayer));
}

void BallOutfit::UpdateOutfit(const std::string& ballId) {
    Dress(ItemStatic::Find(ballId));
}

void BallOutfit::Dress(const ItemStatic* ball) {
    engine::Renderer* renderer = ballRenderer.Get();
    // With no renderer assigned, neither the material nor the layer is touched.
    if (!renderer) return;
    outfit::Dress(renderer, ball);
    renderer->gameObject()->SetLayer(_layerNum);
}
