#include "game/versus/VersusResultDraw.h"

#include <optional>
#include <vector>

#include "game/core/PrefabProvider.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Value.h"

namespace versus {

void FlyRewardCoins(const engine::ui::Text* rewardNumText, engine::Vec3 target) {
    PrefabProvider* prefabs = PrefabProvider::Instance();
    if (!prefabs) return;
    engine::GameObject* coins = prefabs->InstancePrefab("coinFlyAnim", std::nullopt, std::string("UIAnchor"));
    if (!coins) return;
    const engine::Vec3 source = rewardNumText ? rewardNumText->transform()->Position() : engine::Vec3(0.f);
    // The coin flight lives with the shop screens; it is reached by its method name so the versus
    // screens do not depend on them.
    const std::vector<engine::Value> args{engine::Value(source), engine::Value(target)};
    for (const auto& component : coins->Components()) {
        const engine::MethodInfo* fly = engine::TypeRegistry::Instance().FindMethod(*component, "Initilaize");
        if (fly && fly->paramKinds.size() == 2) {
            fly->invoke(*component, args);
            return;
        }
    }
}

}  // namespace versus
