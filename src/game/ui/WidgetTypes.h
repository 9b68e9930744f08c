#pragma once
// Registers the tabs, selects, button actions and number and gauge animations with the type
// registry so scenes can place them. Idempotent.
void RegisterWidgetTypes();
