/*
 * Turns composite strings and single values into text. FormatList scans the composite once,
 * copying literals and parsing each item into an index, width and format, then calls FormatValue
 * for the argument. FormatValue settles texts, bools and non-finite numbers itself and sends the
 * rest to the standard or custom formatter. The helpers in detail supply the digits and write them
 * out around the decimal point.
 */
#include "game/core/NumberFormat.h"

#include <cmath>
#include <cstddef>

#include "game/core/NumberFormatDetail.h"

namespace kv {
namespace detail {

bool IsNumber(const FormatArg& v) {
    const auto k = v.GetKind();
    return k == FormatArg::Kind::Integer || k == FormatArg::Kind::Float || k == FormatArg::Kind::Double;
}

bool IsReal(const FormatArg& v) {
    return v.GetKind() == FormatArg::Kind::Float || v.GetKind() == FormatArg::Kind::Double;
}

// Integers keep every digit; reals are cut to their display precision here, before a format rounds
// them further.
DecimalDigits DisplayDigits(const FormatArg& v) {
    if (v.GetKind() == FormatArg::Kind::Integer) return DigitsOfInteger(v.IsNegative(), v.Magnitude());
    return DigitsOfReal(v.Real(), v.GetKind() == FormatArg::Kind::Float ? kFloatDigits : kDoubleDigits);
}

// An empty result means the value is an integer or finite, so callers can go on to extract digits.
std::string NonFiniteText(const FormatArg& v) {
    if (!IsReal(v)) return {};
    const double r = v.Real();
    if (std::isnan(r)) return "NaN";
    if (std::isinf(r)) return r < 0 ? "-Infinity" : "Infinity";
    return {};
}

void AppendIntegerPart(std::string& out, const DecimalDigits& d, bool grouped) {
    if (d.scale <= 0) {
        out.push_back('0');
        return;
    }
    for (int i = 0; i < d.scale; ++i) {
        out.push_back(DigitAt(d, i));
        const int left = d.scale - 1 - i;
        // A comma follows when a multiple of three digits remains: in 12345 that is after the 2,
        // with three left. Stored digits may run out earlier, and DigitAt then fills in zeros.
        if (grouped && left > 0 && left % 3 == 0) out.push_back(',');
    }
}

void AppendFractionPart(std::string& out, const DecimalDigits& d, int decimals) {
    if (decimals <= 0) return;
    out.push_back('.');
    // Nothing is rounded here, so digits beyond the requested decimals are simply left out. For
    // 0.05 the scale is -1: index -1 gives '0', index 0 gives '5'.
    for (int k = 0; k < decimals; ++k) out.push_back(DigitAt(d, d.scale + k));
}

}  // namespace detail

namespace {

// A standard format is one letter and at most two digits; anything else (also "N100") is a
// custom format.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty() || format.size() > 3) return false;
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    // -1 marks a missing precision, which differs from an explicit 0 as in "N0".
    precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char ch : format.substr(1)) {
            if (ch < '0' || ch > '9') return false;
            precision = precision * 10 + (ch - '0');
        }
    }
    letter = c;
    return true;
}

size_t CodePoints(std::string_view s) {
    size_t n = 0;
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so a three-byte character
    // counts as one.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string FormatValue(const FormatArg& value, std::string_view format) {
    switch (value.GetKind()) {
        case FormatArg::Kind::Text:
            return value.Text();
        case FormatArg::Kind::Bool:
            return value.BoolValue() ? "True" : "False";
        default:
            break;
    }
    // This has to come before any formatter, since digit extraction needs a finite value.
    if (std::string nonFinite = detail::NonFiniteText(value); !nonFinite.empty()) return nonFinite;
    if (format.empty()) return detail::FormatStandard(value, 'G', -1);
    char letter = 0;
    int precision = -1;
    if (ParseStandard(format, letter, precision)) return detail::FormatStandard(value, letter, precision);
    return detail::FormatCustom(value, format);
}

std::string FormatList(std::string_view composite, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(composite.size() + 16);
    size_t i = 0;
    const size_t n = composite.size();
    // Throws in every case, so the code after a failed check can rely on the condition it tested.
    auto fail = [&](const char* why) {
        throw FormatError(std::string(why) + " in format \"" + std::string(composite) + "\"");
    };
    auto skipSpaces = [&] {
        while (i < n && composite[i] == ' ') ++i;
    };
    while (i < n) {
        const char c = composite[i];
        if (c == '}') {
            if (i + 1 < n && composite[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            fail("unmatched '}'");
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && composite[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // Example: "{0,-6:N0}" with 1234 reads index 0, left alignment, width 6 and format "N0",
        // giving "1,234" and one space.
        ++i;
        skipSpaces();
        if (i >= n || composite[i] < '0' || composite[i] > '9') fail("missing argument index");
        size_t index = 0;
        while (i < n && composite[i] >= '0' && composite[i] <= '9') {
            index = index * 10 + static_cast<size_t>(composite[i] - '0');
            // Checked after each digit, so a long run of digits cannot overflow the index.
            if (index > 1000000) fail("argument index too large");
            ++i;
        }
        skipSpaces();
        // Width 0 stands for no alignment; no text is shorter than that, so nothing is padded.
        long width = 0;
        bool leftAlign = false;
        if (i < n && composite[i] == ',') {
            ++i;
            skipSpaces();
            if (i < n && composite[i] == '-') {
                leftAlign = true;
                ++i;
            }
            if (i >= n || composite[i] < '0' || composite[i] > '9') fail("missing alignment");
            while (i < n && composite[i] >= '0' && composite[i] <= '9') {
                width = width * 10 + (composite[i] - '0');
                // Bounds both the arithmetic and the size of the padding that one item can
                // request.
                if (width > 100000) fail("alignment too large");
                ++i;
            }
            skipSpaces();
        }
        std::string_view itemFormat;
        if (i < n && composite[i] == ':') {
            // The format is taken verbatim up to the first '}', spaces included, so a closing
            // brace cannot be part of it, even in quotes.
            const size_t start = ++i;
            while (i < n && composite[i] != '}') {
                if (composite[i] == '{') fail("'{' inside a format item");
                ++i;
            }
            itemFormat = composite.substr(start, i - start);
        }
        if (i >= n || composite[i] != '}') fail("unclosed format item");
        ++i;
        // The index is compared with the arguments only once the item has parsed, so a syntax
        // error is reported first.
        if (index >= args.size()) fail("argument index out of range");
        std::string text = FormatValue(args[index], itemFormat);
        const size_t len = CodePoints(text);
        // Alignment is a minimum width: longer text is kept whole, never cut.
        if (static_cast<size_t>(width) > len) {
            const std::string pad(static_cast<size_t>(width) - len, ' ');
            text = leftAlign ? text + pad : pad + text;
        }
        out += text;
    }
    return out;
}

}  // namespace kv
