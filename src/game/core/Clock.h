#pragma once
// The game's one source of "now" in local time. Daily refreshes, free offers and the save file's
// time stamps all read it, so a test can move the whole game to another day by replacing it.
#include <functional>

#include "game/core/DateTime.h"

namespace kv::Clock {

// The local date and time: the system clock unless a source was set.
DateTime Now();
// Replaces the source of Now(); an empty function restores the system clock.
void SetSource(std::function<DateTime()> source);
// Now() answers `moment` until the source is changed again.
void Freeze(DateTime moment);
// Back to the system clock.
void UseSystem();

}  // namespace kv::Clock
