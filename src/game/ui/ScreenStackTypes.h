#pragma once

// Registers UIPlacement and SpriteResourceLoader with their content fields. Idempotent.
void RegisterScreenStackTypes();
