#pragma once
// The game's own state-graph actions: the method-call family, the object, scene and sound actions.
// Registers them in fsm::GlobalActions() (the registry scene graphs load against) and tells the
// target directory how to read the singletons this library knows. Idempotent.
namespace fsm {
class ActionRegistry;
}

void RegisterBridgeActions();
// The same into another registry (tests and tools that load graphs on their own).
void RegisterBridgeActions(fsm::ActionRegistry& registry);
