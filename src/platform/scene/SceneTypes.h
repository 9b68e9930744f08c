#pragma once
// Declares the scene component types and their fields to the type registry, so that content can
// place them. Safe to call more than once; whoever builds scenes calls it before loading them.
namespace engine {

void RegisterSceneTypes();

}  // namespace engine
