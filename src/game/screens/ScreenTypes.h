#pragma once

// Registers the screen components with their fields and button handlers. Idempotent.
void RegisterScreenTypes();
