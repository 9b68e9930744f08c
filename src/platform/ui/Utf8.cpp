/*
 * Splits a byte string into code points, each with the byte range it came from; the ranges follow
 * one another without gaps, so together they cover the whole input.
 */
#include "platform/ui/Utf8.h"

namespace engine::ui {

std::vector<CodePoint> DecodeUtf8(std::string_view s) {
    std::vector<CodePoint> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int len = 0;
        uint32_t cp = 0, min = 0;
        if (b < 0x80) {
            len = 1, cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4, cp = b & 0x07, min = 0x10000;
        }
        // The length test comes first, so a sequence cut off by the end is never read past it.
        bool ok = len > 0 && i + static_cast<size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        // The minimum refuses overlong forms: C0 80 decodes to 0, below 0x80, and yields two
        // U+FFFD.
        ok = ok && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!ok) {
            out.push_back({0xFFFD, i, i + 1});
            ++i;
            continue;
        }
        out.push_back({cp, i, i + static_cast<size_t>(len)});
        i += static_cast<size_t>(len);
    }
    return out;
}

}  // namespace engine::ui
