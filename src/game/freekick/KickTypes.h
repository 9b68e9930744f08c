#pragma once
// Registers the kick components (swipe input, ball flight, shooting positions, target, time bonus,
// goal lights) with the type registry, so scenes, templates and graphs can name them. Idempotent.
void RegisterKickTypes();
