#pragma once
// The two ways to play and the three styles of a match. The catalogs sort leagues and leaderboards
// by them and the match state records the one being played, so they live below both.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum class KvGameMode : int32_t { Freekick = 0, Dribble = 1 };
// Vs comes first: stored and scripted numbers depend on this order.
enum class KvGameStyle : int32_t { Vs = 0, Single = 1, Mission = 2 };

// Content may write both by name ("Freekick", "Mission"); declared here so that every field of
// these types reads names, whichever header registers it.
namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<KvGameMode> {
    static const std::vector<std::pair<std::string, KvGameMode>>* Get();
};
template <>
struct EnumNames<KvGameStyle> {
    static const std::vector<std::pair<std::string, KvGameStyle>>* Get();
};
}  // namespace engine
