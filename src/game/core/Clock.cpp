/*
 * Answers Now() from one replaceable function, or from the system clock while that function is
 * empty.
 */
#include "game/core/Clock.h"

#include <utility>

namespace kv::Clock {
namespace {

// A local static is built on first use, so the clock also works during another file's static
// initialisation.
std::function<DateTime()>& Source() {
    static std::function<DateTime()> source;
    return source;
}

}  // namespace

DateTime Now() {
    if (const auto& source = Source()) return source();
    return DateTime::FromSystem(std::chrono::system_clock::now());
}

void SetSource(std::function<DateTime()> source) {
    Source() = std::move(source);
}

void Freeze(DateTime moment) {
    Source() = [moment] { return moment; };
}

void UseSystem() {
    Source() = nullptr;
}

}  // namespace kv::Clock
