#pragma once
// One line per scene load and per state of the application graph, so a headless run shows how far
// the game got (and a test can read it from the output).
#include <functional>
#include <string>

#include "platform/engine/Engine.h"

namespace app {

// The name the application graph's machine is found by.
inline constexpr const char* kMainMachineName = "main";

// Calls `out` with "scene 'x' loaded" after each load and "main graph: state 'y'" whenever the
// application graph enters a new state. Lasts as long as the engine.
void TraceProgress(engine::Engine& engine, std::function<void(const std::string&)> out);

}  // namespace app
