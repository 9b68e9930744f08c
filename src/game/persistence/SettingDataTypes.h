#pragma once
// Registers the settings-side component types content may place: StartFlag, SettingData, AppData
// KvSetting and ICloudManager. Explicit and idempotent; whoever builds scenes calls it first.
void RegisterSettingTypes();
