#pragma once

// Registers GameObjectProvider and PrefabProvider with their content fields.
void RegisterObjectProviderTypes();
