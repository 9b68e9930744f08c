#pragma once
// Registers the toast and dialogue components (idempotent). Needs the lifecycle types registered
// first, since the dialogue inherits the KvAnimateClose fields.
void RegisterMessageTypes();
