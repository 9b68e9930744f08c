#pragma once
// ItemStatic: one thing the player can own and wear, set up by the designer on a hidden template
// object of the start scene whose name is the item's id ("char01", "ball01"). The profile, the card
// draws, the opponents and the equipment screens all refer to items by that id and look them up
// here.
//
// Templates register when they are created, once the application has come up through its start
// scene, and hide themselves when enabled: they are data, never shown. DataClass calls MakeList()
// after the start scene is built to sort them into the lists the screens page through.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/catalog/CatalogTable.h"
#include "game/core/KvCost.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecFwd.h"

enum class ItemType : int32_t {
    Character = 0,
    Hair = 1,
    UniformUp = 2,
    UniformDown = 3,
    Socks = 4,
    Shoes = 5,
    Ball = 6,
};

class ItemStatic : public engine::Component {
  public:
    ItemType itemType = ItemType::Character;
    std::string nameId;                  // localisation key of the item's name
    std::string spr;                     // icon sprite name (kept for the designer)
    std::string sprPath;                 // icon sprite path, loaded by the card and ball screens
    std::string matPath;                 // material put on the ball, uniform and slot models
    engine::TemplateRef uiPrefab;        // kept for the designer
    engine::TemplateRef playablePrefab;  // 3D model of characters and hair on the player figure
    KvCost buyCost;                      // kept for the designer; the shop sells decks, not items
    bool hasStat = false;                // balls: only these get an upgrade record
    int32_t power = 0;                   // starting stats, 0 to KvConst::maxBallStat
    int32_t spin = 0;
    int32_t accuracy = 0;
    int32_t goalKeeping = 0;

    // The item id: its template object's name.
    const std::string& Id() const { return Name(); }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Registered items by id in registration order; empty until the first registration.
    static inline std::optional<CatalogTable<ItemStatic>> dict;
    // Built by MakeList(): every item, and the items of each type, ordered by id.
    static inline std::vector<ItemStatic*> list;
    static inline std::vector<ItemStatic*> listCharacter;
    static inline std::vector<ItemStatic*> listHair;
    static inline std::vector<ItemStatic*> listUniformUp;
    static inline std::vector<ItemStatic*> listUniformDown;
    static inline std::vector<ItemStatic*> listShoes;
    static inline std::vector<ItemStatic*> listSocks;
    static inline std::vector<ItemStatic*> listBall;

    // Rebuilds the lists from dict; does nothing before any item registered.
    static void MakeList();
    // The list of a type; null for a value outside the enum.
    static const std::vector<ItemStatic*>* GetList(ItemType itemType);
    // The item registered under `id`, or null.
    static ItemStatic* Find(const std::string& id);
    // `num` distinct ids drawn from `items` with the engine's shared generator, in draw order; all
    // of them (shuffled) when `num` exceeds the list. Seed the generator first for a repeatable pick.
    static std::vector<std::string> GetRandomSelectedList(const std::vector<ItemStatic*>& items, int num);
    // Forgets every registration and list (tests, and a start scene built again from scratch).
    static void ResetCatalog();
};

namespace engine {
template <>
struct EnumNames<ItemType> {
    static const std::vector<std::pair<std::string, ItemType>>* Get();
};
}  // namespace engine
