#pragma once
// Dresses a ball model with the material of a ball item: the versus opponent's ball when dressed as
// the opponent, the player's equipped ball otherwise.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/scene/Renderer.h"

class ItemStatic;

class BallOutfit : public engine::Component {
  public:
    std::string layerName = "Default";
    engine::Handle<engine::Renderer> ballRenderer;
    bool isVSPlayer = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void UpdateOutfit();
    void UpdateOutfit(const std::string& ballId);

    int LayerNum() const { return _layerNum; }

  private:
    void Dress(const ItemStatic* ball);
    int _layerNum = 0;
};
