#pragma once
// Registers the outfit components with the type registry (idempotent). Call before building scenes.
void RegisterOutfitTypes();
