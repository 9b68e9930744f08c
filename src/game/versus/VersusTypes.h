#pragma once
// Registers the versus components with the type registry (idempotent). Call before building scenes.
void RegisterVersusTypes();
