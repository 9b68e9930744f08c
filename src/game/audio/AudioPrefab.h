#pragma once
// What a pooled sound pop is made from: the content template "templates/audioPrefab" when the game
// ships one (so a designer can tune the source), else a built-in object with a 2D source and a
// pooled audio control.
#include "platform/pool/SpawnSource.h"

namespace AudioPrefab {

constexpr const char* kTemplatePath = "templates/audioPrefab";

pool::SpawnSource Source();

}  // namespace AudioPrefab
