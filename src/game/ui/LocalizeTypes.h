#pragma once
// Registers the localised components and the language picker with the type registry, so scenes can
// place them. Idempotent.
void RegisterLocalizeTypes();
