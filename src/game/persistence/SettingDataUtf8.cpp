/*
 * Walks the bytes once. The lead byte fixes the length of a sequence and the range of its second
 * byte; the sequence is then copied whole or replaced by a single mark.
 */
#include "game/persistence/SettingDataUtf8.h"

#include <cstdint>

std::string DecodeUtf8Lossy(crypto::ByteView in) {
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    size_t i = 0;
    const size_t n = in.size();
    while (i < n) {
        const uint8_t b = in[i];
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        size_t length = 0;
        uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0) lo = 0xA0;  // no overlong forms
            if (b == 0xED) hi = 0x9F;  // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0) lo = 0x90;  // no overlong forms
            if (b == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
        }
        // Length is still 0 for bytes that cannot start a sequence: 0x80 to 0xC1 and 0xF5 to 0xFF.
        // Each is replaced by itself.
        if (length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        size_t k = i + 1;
        bool ok = true;
        for (; k < i + length; ++k) {
            const bool inRange =
                k < n && (k == i + 1 ? in[k] >= lo && in[k] <= hi : in[k] >= 0x80 && in[k] <= 0xBF);
            if (!inRange) {
                ok = false;
                break;
            }
        }
        if (ok)
            out.append(reinterpret_cast<const char*>(&in[i]), length);
        else
            out += kReplacement;
        // After a failure, reading resumes at the byte that did not fit: E2 82 41 gives one
        // replacement for E2 82 and then "A".
        i = ok ? i + length : k;
    }
    return out;
}
