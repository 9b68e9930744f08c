#pragma once
// The key and initialisation vector of the save-file cipher and the seed word of the enciphered
// preferences. They are settings, not constants in the code: content/config/security.json gives the
// shipped values, and a security.json in the data directory may override any of them, for example
// on a build whose saves must not be readable with the shipped key.
//
//   { "encryptKey1": "b7$w!9k+", "encryptKey2": "q2*h#5v&", "prefSeedWord": "meadowlark" }
//
// encryptKey1 and encryptKey2 are exactly 8 ASCII characters (their bytes are the DES key and iv);
// prefSeedWord is any non-empty text. A damaged file (not JSON, an unknown key, a value of the wrong
// kind or length) is reported with one line on stderr and ignored as a whole: a damaged override
// leaves the content values, a damaged content file the values built into the game.
#include <string>

namespace kv {

struct SecuritySettings {
    std::string encryptKey1 = "b7$w!9k+";
    std::string encryptKey2 = "q2*h#5v&";
    std::string prefSeedWord = "meadowlark";

    // Loaded on first use from the content folder and the data directory of that moment.
    static const SecuritySettings& Current();
    // Loads again (after the content folder or the data directory changed, or in tests).
    static void Reload();
    // What Current() would load now, without keeping it.
    static SecuritySettings Load();

    // Applies the settings in `json` (named `where` in messages) over this; on a damaged text
    // nothing changes and `error` says why.
    bool ApplyJson(const std::string& json, const std::string& where, std::string& error);

    bool operator==(const SecuritySettings&) const = default;
};

}  // namespace kv
