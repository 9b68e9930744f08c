#pragma once
// The dribble ball, the runner, the dribble scenes' touch source and spawners, and the dribble
// screens.

// Registers them with the type registry, so scenes, templates and graphs can name them. Idempotent.
void RegisterDribbleRunnerTypes();
