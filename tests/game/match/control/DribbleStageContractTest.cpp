// The dribble handlers drive the scene's dribble pieces by their registered method names; these are
// the names and arities they call, checked against the components as the game registers them.
#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "game/dribble/BallDribbleManager.h"
#include "game/dribble/DribbleFieldManager.h"
#include "game/dribble/DribbleFieldRenderer.h"
#include "game/dribble/DribbleShootPointControl.h"
#include "game/dribble/DribbleTopUI.h"
#include "game/dribble/PlayerDribbleAnimationEvent.h"
#include "game/freekick/SmoothFollowCamAtTarget.h"
#include "game/match/control/SubGameControl.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// Each entry pairs a component type and a method name with the argument kinds the controller
// passes. The test registers the game's types, looks every entry up in the shared type registry
// and compares the recorded parameter kinds. A call by name gets no compile-time check, so a new
// or changed call needs its entry here kept in step.
struct DribbleCall {
    std::type_index type;
    const char* method;
    // Compared as a whole, order included: two offsets need two Vec3 entries, and an empty list
    // demands a method without parameters.
    std::vector<engine::ValueKind> params;
};

}  // namespace

TEST(DribbleStageContractTest, EveryCalledMethodIsRegisteredWithItsParameters) {
    RegisterMatchControlTypes();
    using K = engine::ValueKind;
    const DribbleCall calls[] = {
        {typeid(DribbleFieldManager), "FieldReset", {}},
        {typeid(DribbleFieldRenderer), "FieldTabSelect", {K::Int}},
        {typeid(DribbleFieldRenderer), "SetVisibleStadium", {K::Bool}},
        {typeid(DribbleFieldRenderer), "ActiveMove", {}},
        {typeid(DribbleFieldRenderer), "DeactiveMove", {}},
        {typeid(DribbleShootPointControl), "ActiveCharacter", {K::Vec3, K::Vec3}},
        {typeid(DribbleShootPointControl), "DeativeCharacter", {K::Float}},
        {typeid(DribbleShootPointControl), "ReadyForFreekick", {}},
        {typeid(DribbleShootPointControl), "ResetBallAndChar", {}},
        {typeid(BallDribbleManager), "BallStop", {}},
        {typeid(BallDribbleManager), "BallReset", {}},
        {typeid(PlayerDribbleAnimationEvent), "ShootingTime", {}},
        {typeid(DribbleTopUI), "Refresh", {}},
        {typeid(SmoothFollowCamAtTarget), "ShootTraceCam", {}},
        {typeid(SmoothFollowCamAtTarget), "ShakeCamera", {K::Float}},
        {typeid(SmoothFollowCamAtTarget), "ResetCam", {}},
    };
    for (const DribbleCall& c : calls) {
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().FindByType(c.type);
        ASSERT_NE(type, nullptr) << c.method;
        const engine::MethodInfo* method = type->FindMethod(c.method);
        ASSERT_NE(method, nullptr) << type->name << "." << c.method;
        // Null results stop the test, since the next line would dereference them; a mismatch of
        // kinds only records a failure, so the remaining entries are still checked.
        EXPECT_EQ(method->paramKinds, c.params) << type->name << "." << c.method;
    }
    // The single dribble result screen reaches the controller by name for its doubled score.
    const engine::TypeInfo* control = engine::TypeRegistry::Instance().Find<SubGameControl>();
    ASSERT_NE(control, nullptr);
    // Only the name is checked here, not the parameters.
    EXPECT_NE(control->FindMethod("GameDribbleResultDoubleScore"), nullptr);
}
