#pragma once
// Sets up an engine the way every program of the game does: options applied, component types
// registered, the scene list read from content and the start scene loaded.
#include <memory>
#include <string>

#include "app/common/Options.h"
#include "platform/engine/Engine.h"

namespace app {

// Registers every component type the content may name.
void RegisterAllTypes();

// Applies the data directory, content directory and language options; false with a reason on error.
bool ApplyOptions(const Options& options, std::string& error);

// Creates the engine, reads the scene list and loads the start scene (index 0).
// Throws engine::ContentError when the content is broken.
std::unique_ptr<engine::Engine> StartGame();

}  // namespace app
