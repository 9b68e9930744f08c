#include "game/persistence/SettingDataSeed.h"

#include "game/persistence/SecuritySettings.h"

// Read afresh each time: the settings are enabled once a run, and tests move the folders between.
std::string PreferenceSeedWord() { return kv::SecuritySettings::Load().prefSeedWord; }
