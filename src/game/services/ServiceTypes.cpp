/*
 * Exposes the game-services manager by name: the first call chains its field and methods into the
 * engine's type registry, and later calls return at once. Operations without a callback parameter
 * are bound directly; those that take one go through small lambdas that unpack the argument list
 * and leave the callback empty. A wrapped call therefore hands no result back to its graph, which
 * has to read the manager's state afterwards, for example through IsAuthenticated or
 * GetPlayerRank.
 */
#include "game/services/ServiceTypes.h"

#include <cstdint>

#include "game/services/GameServiceManager.h"
#include "platform/engine/TypeRegistry.h"

void RegisterServiceTypes() {
    static bool done = false;
    if (done) return;
    // Set before the chain below, so a repeated call never registers the manager twice.
    done = true;

    using engine::Value;
    using engine::ValueKind;
    using M = GameServiceManager;
    // Graphs cannot pass callbacks; the by-name forms fire and forget, as the graphs only move on
    // through the events the game sends them.
    engine::TypeRegistry::Instance()
        .Register<M>("GameServiceManager")
        .Field("currentRank", &M::currentRank)
        .Method("SignOut", &M::SignOut)
        .Method("IsAuthenticated", &M::IsAuthenticated)
        .Method("ShowLeaderboardUI", &M::ShowLeaderboardUI)
        .Method("LeaderboardUI", &M::LeaderboardUI)
        .Method("ShowAchievementsUI", &M::ShowAchievementsUI)
        .Method("SettingPlayerInfo", &M::SettingPlayerInfo)
        .Method("LoadAchievement", &M::LoadAchievement)
        .Method("LoadRanking", &M::LoadRanking)
        .Method("UpdatePlayerScoreCachedLeaderboard", &M::UpdatePlayerScoreCachedLeaderboard)
        .Method("GetPlayerRank", &M::GetPlayerRank)
        .MethodCustom("SignIn", {}, ValueKind::None,
                      [](M& m, const std::vector<Value>&) {
                          m.SignIn();
                          return Value();
                      })
        .MethodCustom("UnlockAchievement", {ValueKind::String}, ValueKind::None,
                      [](M& m, const std::vector<Value>& args) {
                          m.UnlockAchievement(args.empty() ? std::string() : args[0].AsString());
                          return Value();
                      })
        .MethodCustom("IncrementAchievement", {ValueKind::String, ValueKind::Int}, ValueKind::None,
                      [](M& m, const std::vector<Value>& args) {
                          // Missing arguments do not stop the call: with only an id given, the
                          // step is 0 and the request still goes out.
                          m.IncrementAchievement(args.empty() ? std::string() : args[0].AsString(),
                                                 args.size() > 1 ? args[1].AsInt() : 0);
                          return Value();
                      })
        .MethodCustom("ReportScore", {ValueKind::Double, ValueKind::String}, ValueKind::None,
                      [](M& m, const std::vector<Value>& args) {
                          // The score arrives as a double and the cast drops its fraction, so
                          // 1250.9 is reported as 1250. Whole scores stay exact up to 2^53.
                          m.ReportScore(args.empty() ? 0 : static_cast<int64_t>(args[0].AsDouble()),
                                        args.size() > 1 ? args[1].AsString() : std::string());
                          return Value();
                      })
        .MethodCustom("LoadRankFromLeaderboard", {ValueKind::String}, ValueKind::None,
                      [](M& m, const std::vector<Value>& args) {
                          // The rank lands in currentRank when the page arrives, so reading it
                          // right after this call may still give the previous one.
                          m.LoadRankFromLeaderboard(args.empty() ? std::string() : args[0].AsString());
                          return Value();
                      });
}
