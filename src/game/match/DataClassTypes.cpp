/*
 * Publishes the match-data component to the engine's type registry under string names, so a caller
 * that holds only a name can reach its methods, and connects two persistence pieces beside it.
 */
#include "game/match/DataClassTypes.h"

#include "game/core/KvPersist.h"
#include "game/match/DataClass.h"
#include "game/persistence/KvFileBody.h"
#include "game/persistence/ProfileTypes.h"
#include "game/persistence/StartFlag.h"
#include "platform/engine/TypeRegistry.h"

void RegisterDataClassTypes() {
    kv::RegisterKvFileBodyType<UserData>();
    // Stores the function's address, not its result, so the flag is read at the moment the
    // question is asked.
    KvPersist::startFlagQuery = &StartFlag::isStart;
    // The strings are the lookup keys: a C++ method can be renamed freely while its string stays,
    // but a changed string breaks callers by name.
    engine::TypeRegistry::Instance()
        .Register<DataClass>("DataClass")
        .Method("DataInit", &DataClass::DataInit)
        .Method("SaveUserData", &DataClass::SaveUserData)
        .Method("DailyRefreshCheck", &DataClass::DailyRefreshCheck)
        .Method("IsVSFreekickGameOver", &DataClass::IsVSFreekickGameOver)
        .Method("GetVSFreekickGameOverType", &DataClass::GetVSFreekickGameOverType)
        .Method("IsFreekickTimeOver", &DataClass::IsFreekickTimeOver)
        .Method("IsRewardsContinueAvailable", &DataClass::IsRewardsContinueAvailable)
        .Method("WhoisWindVSDribblePlayer", &DataClass::WhoisWindVSDribblePlayer)
        .Method("ISKeeper", &DataClass::ISKeeper)
        .Method("GetCurrentGameStyle", &DataClass::GetCurrentGameStyle)
        .Method("GetCurrentGameMode", &DataClass::GetCurrentGameMode)
        .Method("IsChainedMissionComplete", &DataClass::IsChainedMissionComplete)
        .Method("HasLevelUp", &DataClass::HasLevelUp);
}
