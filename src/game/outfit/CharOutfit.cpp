/*
 * Gathers six items, from the worn outfit or from a list of ids, and sends them through one Dress,
 * which swaps the head mesh, sets the part materials, rebuilds the hair and ends with the layers.
 * Awake must have resolved _layerNum by then, or the parts go to layer 0. Enabling the component
 * dresses it only once StartFlag is set and setOutfitWithEnable is on.
 */
#include "game/outfit/CharOutfit.h"

#include "game/catalog/ItemStaticChar.h"
#include "game/core/KvUtilityScene.h"
#include "game/outfit/OutfitSource.h"
#include "game/persistence/StartFlag.h"
#include "platform/scene/Meshes.h"

void CharOutfit::Awake() {
    _layerNum = outfit::LayerOf(layerName);
}

void CharOutfit::OnEnable() {
    if (!StartFlag::isStart() || !setOutfitWithEnable) return;
    UpdateOutfit();
    // Comes after dressing because the head mesh may just have changed, and the shape count is
    // checked on the current one.
    SetFaceBlend(kFaceNeutral);
}

void CharOutfit::OnDestroy() {
    for (auto* part : {head.Get(), upper.Get(), down.Get(), socks.Get(), shoes.Get()})
        if (part) part->SetSharedMaterials({});
}

void CharOutfit::UpdateOutfit() {
    const bool opponent = isVSPlayer;
    Dress(outfit::WornItem(ItemType::Character, opponent), outfit::WornItem(ItemType::UniformUp, opponent),
          outfit::WornItem(ItemType::UniformDown, opponent), outfit::WornItem(ItemType::Socks, opponent),
          outfit::WornItem(ItemType::Shoes, opponent), outfit::WornItem(ItemType::Hair, opponent));
}

void CharOutfit::UpdateOutfit(const std::vector<std::string>& equippedId) {
    // A short list is allowed: with four ids, indexes 4 and 5 give null, so the shoes keep their
    // material and the hair is cleared.
    auto item = [&](size_t i) { return i < equippedId.size() ? ItemStatic::Find(equippedId[i]) : nullptr; };
    Dress(item(0), item(1), item(2), item(3), item(4), item(5));
}

void CharOutfit::Dress(ItemStatic* character, ItemStatic* top, ItemStatic* bottom, ItemStatic* sock,
                       ItemStatic* shoe, ItemStatic* hair) {
    // The mesh changes only for a character that names one that can be found; otherwise the head
    // keeps its present mesh and still gets the material below.
    if (auto* withHead = dynamic_cast<ItemStaticChar*>(character);
        withHead && head && !withHead->headMesh.empty())
        if (engine::MeshPtr mesh = engine::Meshes::Find(withHead->headMesh))
            head->SetSharedMesh(std::move(mesh));
    outfit::Dress(head.Get(), character);
    outfit::Dress(body.Get(), character);
    outfit::Dress(upper.Get(), top);
    outfit::Dress(down.Get(), bottom);
    outfit::Dress(socks.Get(), sock);
    outfit::Dress(shoes.Get(), shoe);

    // Unlike the materials, hair does not stay when its item is missing: a null item or an invalid
    // prefab empties the anchor.
    if (engine::Transform* anchor = hairAnchor ? hairAnchor->transform() : nullptr) {
        if (hair && hair->playablePrefab.Valid())
            TransformExtension::FillObject(anchor, hair->playablePrefab, true);
        else
            TransformExtension::Clear(anchor);
    }
    // Last, so that a hair model just placed under the anchor gets the layer too.
    SetLayerMask();
}

void CharOutfit::SetFaceBlend(int typeNum) {
    engine::SkinnedMeshRenderer* face = head.Get();
    // Shapes 0 and 1 are both written below, so at least two must exist.
    if (!face || face->BlendShapeCount() <= 1) return;
    switch (typeNum) {
        case kFaceNeutral:
            face->SetBlendShapeWeight(0, 0);
            face->SetBlendShapeWeight(1, 0);
            break;
        case kFaceWin:
            face->SetBlendShapeWeight(0, 100);
            face->SetBlendShapeWeight(1, 0);
            break;
        case kFaceLose:
            face->SetBlendShapeWeight(0, 0);
            face->SetBlendShapeWeight(1, 100);
            break;
        default:
            break;
    }
}

void CharOutfit::SetLayerMask() {
    for (auto* part : {head.Get(), body.Get(), upper.Get(), down.Get(), socks.Get(), shoes.Get()})
        if (part) part->gameObject()->SetLayer(_layerNum);
    if (engine::Transform* anchor = hairAnchor ? hairAnchor->transform() : nullptr;
        anchor && !anchor->Children().empty())
        KvUtility::ChangeLayersRecursively(anchor->Children().front(), _layerNum);
}
