// The controller drives the scene's play components by their registered method names; these are
// the names and arities it calls, checked against the components as the game registers them.
#include <gtest/gtest.h>

#include <typeindex>

#include "game/freekick/CameraControl.h"
#include "game/freekick/DefenseManager.h"
#include "game/freekick/FreekickBonusManager.h"
#include "game/freekick/FreekickTargetManager.h"
#include "game/freekick/GoalEffect.h"
#include "game/freekick/KeeperTypes.h"
#include "game/freekick/KickTypes.h"
#include "game/freekick/PlayerAnimationEvent.h"
#include "game/freekick/ShootPointControl.h"
#include "game/freekick/SwipeTrail.h"
#include "game/outfit/CharOutfit.h"
#include "game/outfit/OutfitTypes.h"
#include "game/versus/VSFreekickTopUI.h"
#include "game/versus/VersusTypes.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// Lists the calls made by name on the free kick components as type, method and argument kinds. The
// test fills the type registry from four registration functions, then checks that each listed
// method exists with exactly those parameters. Return kinds and one field lie outside the table,
// so they are checked separately after the loop.
struct Call {
    std::type_index type;
    const char* method;
    std::vector<engine::ValueKind> params;
};

}  // namespace

TEST(StageContractTest, EveryCalledMethodIsRegisteredWithItsParameters) {
    // Registration comes before the table is walked, because the lookups read the registry and a
    // type it does not hold fails the null check.
    RegisterKickTypes();
    RegisterKeeperTypes();
    RegisterOutfitTypes();
    RegisterVersusTypes();
    using K = engine::ValueKind;
    const Call calls[] = {
        {typeid(ShootPointControl), "SetPosition", {K::Int}},
        {typeid(ShootPointControl), "ObjToSetPosition", {}},
        {typeid(ShootPointControl), "RadomShootArea", {}},
        {typeid(SwipeTrail), "SetPosition", {}},
        {typeid(SwipeTrail), "ActiveSwipeTrail", {}},
        {typeid(SwipeTrail), "DeactiveSwipeTrail", {}},
        {typeid(PlayerAnimationEvent), "ShootingAnim", {}},
        {typeid(FreekickTargetManager), "HideTarget", {}},
        {typeid(FreekickTargetManager), "ResetMode", {}},
        {typeid(FreekickTargetManager), "StopTarget", {}},
        {typeid(FreekickTargetManager), "GetTargetHit", {K::Vec3}},
        {typeid(FreekickBonusManager), "SetBonus", {}},
        {typeid(GoalEffect), "PopGoalEffect", {K::Int, K::Vec3}},
        {typeid(CameraControl), "PlayAnim", {K::String}},
        {typeid(CameraControl), "DeactiveBallTrail", {}},
        {typeid(CameraControl), "ShakeCamera", {K::Float}},
        {typeid(DefenseManager), "ClearDefense", {}},
        {typeid(DefenseManager), "SetDefense", {K::Vec3, K::Int}},
        {typeid(DefenseManager), "JumpDefense", {}},
        {typeid(CharOutfit), "SetFaceBlend", {K::Int}},
        {typeid(VSFreekickTopUI), "ResetBoard", {}},
    };
    for (const Call& c : calls) {
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().FindByType(c.type);
        // The type and method must be non-null before they are dereferenced, so either one missing
        // ends the test; differing parameter kinds let the loop go on and report further entries.
        ASSERT_NE(type, nullptr) << c.method;
        const engine::MethodInfo* method = type->FindMethod(c.method);
        ASSERT_NE(method, nullptr) << type->name << "." << c.method;
        EXPECT_EQ(method->paramKinds, c.params) << type->name << "." << c.method;
    }
    // No null check is needed for this type or for RadomShootArea: the loop has already found
    // both, and a failed ASSERT there would have left the test.
    const engine::TypeInfo* points = engine::TypeRegistry::Instance().Find<ShootPointControl>();
    EXPECT_EQ(points->FindMethod("RadomShootArea")->returnKind, K::Vec3);
    // This member is looked up as a field, so the method table cannot cover it.
    EXPECT_NE(points->FindField("backShootPoint"), nullptr);
    // The table holds argument kinds only; a changed return type would pass the loop, so the Int
    // result is checked on its own.
    EXPECT_EQ(engine::TypeRegistry::Instance()
                  .Find<FreekickTargetManager>()
                  ->FindMethod("GetTargetHit")
                  ->returnKind,
              K::Int);
}
