#pragma once

// Declares the animation components to the type registry. Idempotent.
void RegisterAnimTypes();
