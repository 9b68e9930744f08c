#pragma once
// Registers the bridge's button components for content and its actions for the scene graphs.
// Idempotent.
void RegisterBridgeTypes();
