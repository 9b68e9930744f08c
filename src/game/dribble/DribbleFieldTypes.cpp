/*
 * Registers the dribble course's components with the engine's type registry, tying string names to
 * C++ fields and methods so that they can be reached by name. The physics and scene types are
 * registered ahead of them, and the field renderer is also offered to the bridge as a singleton.
 * The strings are the contract: a C++ member can be renamed freely, but a changed string breaks
 * whatever uses the old name.
 */
#include "game/dribble/DribbleFieldTypes.h"

#include "game/dribble/BlockAtVisibleOff.h"
#include "game/dribble/BlockMatChange.h"
#include "game/dribble/BlockPatternData.h"
#include "game/dribble/DribbleFieldManager.h"
#include "game/dribble/DribbleFieldRenderer.h"
#include "game/dribble/DribbleScoreCounter.h"
#include "game/dribble/FieldAtVisibleOff.h"
#include "game/dribble/PingpongBlockAnim.h"
#include "game/match/BridgeTargets.h"
#include "game/ui/KvTab.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneTypes.h"

void RegisterDribbleFieldTypes() {
    // Set before the work starts, so repeated calls, even one made from within the registrations
    // below, return at once and no type is registered twice.
    static bool done = false;
    if (done) return;
    done = true;
    physics::RegisterPhysicsTypes();
    engine::RegisterSceneTypes();

    using engine::Value;
    using engine::ValueKind;
    auto& r = engine::TypeRegistry::Instance();

    // The pattern rows, like the manager's patternList, are made of BlockPatternOption, which is
    // read and written through its own FieldCodec; a new row member has to be added there, not
    // here.
    r.Register<BlockPatternData>("BlockPatternData")
        .Field("id", &BlockPatternData::id)
        .Field("level", &BlockPatternData::level)
        .Field("interval", &BlockPatternData::interval)
        .Field("row", &BlockPatternData::row)
        .Field("column", &BlockPatternData::column)
        .Field("pattern", &BlockPatternData::pattern)
        .MethodCustom("MakeList", {}, ValueKind::None, [](BlockPatternData&, const std::vector<Value>&) {
            // MakeList needs no instance, so the wrapper ignores both the object and the
            // arguments. The empty Value matches the declared kind None.
            BlockPatternData::MakeList();
            return Value();
        });

    r.Register<DribbleScoreCounter>("DribbleScoreCounter").Field("type", &DribbleScoreCounter::type);

    // For tiles of the ring, DribbleFieldManager::BuildFields overwrites id, parentObj,
    // backupPosition and moveDis after creating them, so values set for these in the tile template
    // do not last.
    r.Register<FieldAtVisibleOff>("FieldAtVisibleOff")
        .Field("id", &FieldAtVisibleOff::id)
        .Field("parentObj", &FieldAtVisibleOff::parentObj)
        .Field("render", &FieldAtVisibleOff::render)
        .Field("despawnDelay", &FieldAtVisibleOff::despawnDelay)
        .Field("endLineObj", &FieldAtVisibleOff::endLineObj)
        .Field("touchPlayer", &FieldAtVisibleOff::touchPlayer)
        .Field("backupPosition", &FieldAtVisibleOff::backupPosition)
        .Field("colliderObj", &FieldAtVisibleOff::colliderObj)
        .Field("stage", &FieldAtVisibleOff::stage)
        .Field("lastInvisibleTime", &FieldAtVisibleOff::lastInvisibleTime)
        .Field("moveDis", &FieldAtVisibleOff::moveDis)
        .Field("colliderCount", &FieldAtVisibleOff::colliderCount)
        .Field("isGoal", &FieldAtVisibleOff::isGoal)
        .Field("isStart", &FieldAtVisibleOff::isStart)
        .Method("CreateCollider", &FieldAtVisibleOff::CreateCollider)
        .Method("SetColliderObjs", &FieldAtVisibleOff::SetColliderObjs)
        .Method("ShowCollider", &FieldAtVisibleOff::ShowCollider)
        .Method("FieldReset", &FieldAtVisibleOff::FieldReset);

    // passCount and patternList are running state: Awake and FieldReset set them anew, so a value
    // given beforehand is lost. poolName is not reset and names the pool for every later spawn.
    // The template cache stays private and unregistered, as it is refilled on demand.
    r.Register<DribbleFieldManager>("DribbleFieldManager")
        .Field("poolName", &DribbleFieldManager::poolName)
        .Field("fieldList", &DribbleFieldManager::fieldList)
        .Field("patternData", &DribbleFieldManager::patternData)
        .Field("patternList", &DribbleFieldManager::patternList)
        .Field("passCount", &DribbleFieldManager::passCount)
        .Field("goalObj", &DribbleFieldManager::goalObj)
        .Method("FieldReset", &DribbleFieldManager::FieldReset)
        .Method("CallPattern", &DribbleFieldManager::CallPattern)
        .Method("MakePattern", &DribbleFieldManager::MakePattern)
        .Method("CreateBlock", &DribbleFieldManager::CreateBlock)
        .Method("MakeBlock", &DribbleFieldManager::MakeBlock)
        // Answers the id of the pattern drawn ("" when the level has none).
        .MethodCustom("GetBlockListAtLevel", {ValueKind::Int}, ValueKind::String,
                      [](DribbleFieldManager& m, const std::vector<Value>& args) {
                          // A missing argument counts as level 0, and the method clamps levels out
                          // of range. The draw is only reported: it changes neither patternData
                          // nor the queue, so the next row laid need not come from this pattern.
                          const auto entry = m.GetBlockListAtLevel(args.empty() ? 0 : args[0].AsInt());
                          return Value(entry ? entry->id : std::string());
                      });

    // Only fields are registered here, no methods.
    r.Register<BlockAtVisibleOff>("BlockAtVisibleOff")
        .Field("render", &BlockAtVisibleOff::render)
        .Field("tf", &BlockAtVisibleOff::tf)
        .Field("despawnDelay", &BlockAtVisibleOff::despawnDelay)
        .Field("poolName", &BlockAtVisibleOff::poolName)
        .Field("stage", &BlockAtVisibleOff::stage)
        .Field("lastInvisibleTime", &BlockAtVisibleOff::lastInvisibleTime);

    // Names with a leading underscore are registered just as they are spelled in C++, so callers
    // must include it.
    r.Register<BlockMatChange>("BlockMatChange")
        .Field("render", &BlockMatChange::render)
        .Field("mat", &BlockMatChange::mat)
        .Field("matAnimCurve", &BlockMatChange::matAnimCurve)
        .Field("animMat", &BlockMatChange::animMat)
        .Field("_animStartTime", &BlockMatChange::_animStartTime)
        .Field("_animlength", &BlockMatChange::_animlength)
        .Method("StartMatAnim", &BlockMatChange::StartMatAnim);

    r.Register<PingpongBlockAnim>("PingpongBlockAnim")
        .Field("rd", &PingpongBlockAnim::rd)
        .Field("target", &PingpongBlockAnim::target)
        .Field("speed", &PingpongBlockAnim::speed)
        .Field("maxRange", &PingpongBlockAnim::maxRange)
        .Field("isFirstRight", &PingpongBlockAnim::isFirstRight)
        .Field("dir", &PingpongBlockAnim::dir);

    // Update places the anchors for the first time only while camAnchor is empty. Whoever sets
    // camAnchor by name skips that placement and has to supply a fitting lastOffset too. A
    // moveOffset of 0 or less stops the stepping. ClearGoal is left out, so by name the goal is
    // removed through SetVisibleStadium.
    r.Register<DribbleFieldRenderer>("DribbleFieldRenderer")
        .Field("anchor", &DribbleFieldRenderer::anchor)
        .Field("moveOffset", &DribbleFieldRenderer::moveOffset)
        .Field("fieldTab", &DribbleFieldRenderer::fieldTab)
        .Field("lastOffset", &DribbleFieldRenderer::lastOffset)
        .Field("camAnchor", &DribbleFieldRenderer::camAnchor)
        .Field("bgAnchor", &DribbleFieldRenderer::bgAnchor)
        .Field("goalObj", &DribbleFieldRenderer::goalObj)
        .Field("keeperObj", &DribbleFieldRenderer::keeperObj)
        .Field("_isMoveActive", &DribbleFieldRenderer::_isMoveActive)
        .Field("lineOutMark", &DribbleFieldRenderer::lineOutMark)
        .Method("EnableLineOutMark", &DribbleFieldRenderer::EnableLineOutMark)
        .Method("FieldTabSelect", &DribbleFieldRenderer::FieldTabSelect)
        .Method("ActiveMove", &DribbleFieldRenderer::ActiveMove)
        .Method("DeactiveMove", &DribbleFieldRenderer::DeactiveMove)
        .Method("SetVisibleStadium", &DribbleFieldRenderer::SetVisibleStadium);
    // A function is registered rather than a pointer, so the instance is looked up when asked for.
    // It gives null before a renderer has woken and after the one holding the role is destroyed.
    bridge::RegisterSingleton("DribbleFieldRenderer", [] { return DribbleFieldRenderer::Instance(); });
}
