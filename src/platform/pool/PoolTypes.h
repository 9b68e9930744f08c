#pragma once

namespace pool {

// Declares the pool component to the type registry so that scenes can place pools. Idempotent.
void RegisterPoolTypes();

}  // namespace pool
