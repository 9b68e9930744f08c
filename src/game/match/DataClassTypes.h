#pragma once
// Registers DataClass with its methods and queries for content, the profile's stored body type, and
// points KvPersist's start-flag question at the start flag. Idempotent.
void RegisterDataClassTypes();
