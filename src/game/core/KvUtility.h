#pragma once
// KvUtility: the toolkit's stateless helpers, grouped by concern in the headers below.
#include "game/core/KvUtilityCollider.h"
#include "game/core/KvUtilityMarkup.h"
#include "game/core/KvUtilityMath.h"
#include "game/core/KvUtilityScene.h"
#include "game/core/KvUtilityScramble.h"
#include "game/core/KvUtilityShot.h"
#include "game/core/KvUtilityText.h"

namespace KvUtility {

// Sounds stay silent until KvConst.soundDisableTime has passed since this moment (game time).
inline float sceneStartTime = 0.f;

}  // namespace KvUtility
