#pragma once

// Registers the sprite provider and the small lifecycle companions that go through the providers
// (KvSimpleDestroy, KvSimpleEnable) and KvCostControl, with their content fields. Idempotent.
void RegisterProviderTypes();
