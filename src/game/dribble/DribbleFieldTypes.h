#pragma once
// Registers the dribble course's components (tiles, trigger lines, block patterns, blocks and the
// course dressing) with the type registry. Idempotent.
void RegisterDribbleFieldTypes();
