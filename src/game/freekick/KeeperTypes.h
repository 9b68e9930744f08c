#pragma once
// Registers the goalkeeper, the wall and the match cameras with the type registry, and the two
// camera singletons with the bridge directory. Idempotent.
void RegisterKeeperTypes();
