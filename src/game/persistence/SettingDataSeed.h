#pragma once
// The seed word of the enciphered preferences' key. It is configuration, not a constant of the
// code: "prefSeedWord" of content/config/security.json, which a security.json in the data
// directory may override. It must never change between versions that read each other's
// preferences, or every guarded time resets to "one day ago".
#include <string>

// The configured word, or "meadowlark" when neither file names one.
std::string PreferenceSeedWord();
