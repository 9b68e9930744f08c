#pragma once
// Dresses a character model: the head mesh and skin of the character item, the materials of the
// top, bottom, socks and shoes, and the hair model; and sets the face (neutral, winner, loser).
// The same component dresses the player, the keeper, the wall and the versus opponent.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/scene/SkinnedMeshRenderer.h"

class ItemStatic;

class CharOutfit : public engine::Component {
  public:
    // Faces of SetFaceBlend; the head mesh's shape 0 is the smile, shape 1 the frown.
    static constexpr int kFaceNeutral = 0;
    static constexpr int kFaceWin = 1;
    static constexpr int kFaceLose = 2;

    std::string layerName = "Default";
    engine::Handle<engine::GameObject> hairAnchor;  // the hair model is its one child
    engine::Handle<engine::SkinnedMeshRenderer> head;
    engine::Handle<engine::SkinnedMeshRenderer> body;
    engine::Handle<engine::SkinnedMeshRenderer> upper;
    engine::Handle<engine::SkinnedMeshRenderer> down;
    engine::Handle<engine::SkinnedMeshRenderer> socks;
    engine::Handle<engine::SkinnedMeshRenderer> shoes;
    bool setOutfitWithEnable = true;
    bool isVSPlayer = false;  // dress as the versus opponent

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The opponent's outfit (isVSPlayer and a full outfit) or the player's equipped items.
    void UpdateOutfit();
    // Six ids in the order character, top, bottom, socks, shoes, hair (the keeper and the wall).
    void UpdateOutfit(const std::vector<std::string>& equippedId);
    // 0 neutral, 1 winner, 2 loser; other values, or a head without two shapes, change nothing.
    void SetFaceBlend(int typeNum);
    // Every part and the hair model onto the component's layer.
    void SetLayerMask();

    int LayerNum() const { return _layerNum; }

  private:
    void Dress(ItemStatic* character, ItemStatic* top, ItemStatic* bottom, ItemStatic* sock, ItemStatic* shoe,
               ItemStatic* hair);

    int _layerNum = 0;
};
