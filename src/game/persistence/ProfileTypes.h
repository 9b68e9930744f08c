#pragma once
// The stored form of the player profile: one serial description per stored type, members in
// declaration order under their field names, event fields and run-time links left out. Include this
// header wherever a profile is written or read.
//
// Guarded numbers are stored as the class "GuardedInt" (or "GuardedLong") with one member, "value",
// holding the plain number. The masking protects a value in memory; on storage the cipher of the
// save file does that job, and a plain form keeps saves readable by the game's own tools and
// independent of the masking scheme, which may change between versions.
#include <string_view>

#include "game/persistence/UserData.h"
#include "platform/serial/ClassDescription.h"

// The library name every stored profile class records.
inline constexpr std::string_view kProfileLibrary = "SoccerSwipe.Profile, Version=1.0.0.0";

#define KV_PROFILE_DESCRIBE(T)                           \
    template <>                                          \
    struct serial::Describe<T> {                         \
        static const serial::ClassDescription<T>& Get(); \
    }

KV_PROFILE_DESCRIBE(GuardedInt);
KV_PROFILE_DESCRIBE(GuardedLong);
KV_PROFILE_DESCRIBE(PlayerStat);
KV_PROFILE_DESCRIBE(GameRecordData);
KV_PROFILE_DESCRIBE(ItemUpgradeInfo);
KV_PROFILE_DESCRIBE(MissionDailyData::MissionState);
KV_PROFILE_DESCRIBE(MissionDailyData);
KV_PROFILE_DESCRIBE(DailyRandomCardData::CardEntity);
KV_PROFILE_DESCRIBE(DailyRandomCardData);
KV_PROFILE_DESCRIBE(UserData);

#undef KV_PROFILE_DESCRIBE
