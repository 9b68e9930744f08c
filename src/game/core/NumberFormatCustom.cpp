// Picture formats such as "0.0", "00", "#,##0", "0.##" or "0.0%;(0.0%);zero".
#include <string>
#include <vector>

#include "game/core/NumberFormatDetail.h"

namespace kv::detail {
namespace {

// Larger than any placeholder index, so a section with no '0' fails the firstDigit < decimalPos
// test and forces no integer zeros.
constexpr int kNoDigit = 0x7FFFFFFF;

// Start of section `section` (0 positive, 1 negative, 2 zero); the first section when that one
// is missing or empty.
size_t FindSection(std::string_view f, int section) {
    // The first section needs no search. For the others each unquoted ';' lowers `section`, and
    // the text after the one that brings it to 0 is the answer. In "0;;z" section 2 starts at
    // index 3, while section 1 is empty and falls back to 0.
    if (section == 0) return 0;
    size_t src = 0;
    while (src < f.size()) {
        const char ch = f[src++];
        if (ch == '\'' || ch == '"') {
            while (src < f.size() && f[src++] != ch) {
            }
        } else if (ch == '\\') {
            if (src < f.size()) ++src;
        } else if (ch == ';') {
            if (--section != 0) continue;
            if (src < f.size() && f[src] != ';') return src;
            return 0;
        }
    }
    return 0;
}

// `src` is the index just after the 'E'. Without a '0' there, optionally behind one sign, the
// letter is ordinary text.
bool ExponentFollows(std::string_view f, size_t src) {
    return (src < f.size() && f[src] == '0') ||
           (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0');
}

// What the first pass over one section learns about its digit placeholders.
struct Layout {
    int digitCount = 0;         // placeholders '0' and '#'
    int decimalPos = -1;        // placeholders before the point
    int firstDigit = kNoDigit;  // index of the first '0'
    int lastDigit = 0;          // index after the last '0'
    bool grouped = false;
    int scaleAdjust = 0;  // powers of ten from '%' and trailing ','
    bool scientific = false;
};

// Positions are counted in placeholders, not characters. "#,##0.0#" gives digitCount 6, decimalPos
// 4, firstDigit 3, lastDigit 5 and grouped true. The quote and backslash rules must stay in step
// with FindSection and the output loop, or the passes disagree about where a section ends.
Layout Scan(std::string_view f, size_t src) {
    Layout l;
    int thousandPos = -1;
    int thousandCount = 0;
    while (src < f.size()) {
        const char ch = f[src++];
        if (ch == ';') break;
        switch (ch) {
            case '#':
                l.digitCount++;
                break;
            case '0':
                if (l.firstDigit == kNoDigit) l.firstDigit = l.digitCount;
                l.digitCount++;
                l.lastDigit = l.digitCount;
                break;
            case '.':
                if (l.decimalPos < 0) l.decimalPos = l.digitCount;
                break;
            case ',':
                // A comma counts only after a placeholder and before the point.
                if (l.digitCount > 0 && l.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        // Adjacent commas share a position and are tallied together. A comma at a
                        // new position proves that the earlier ones stood between digits, so those
                        // ask for grouping. "0,," ends with a count of 2 and scales by -6, while
                        // "0,0," both groups and scales by -3.
                        if (thousandPos == l.digitCount) {
                            thousandCount++;
                            break;
                        }
                        l.grouped = true;
                    }
                    thousandPos = l.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                l.scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                while (src < f.size() && f[src++] != ch) {
                }
                break;
            case '\\':
                if (src < f.size()) ++src;
                break;
            case 'E':
            case 'e':
                if (ExponentFollows(f, src)) {
                    // Skips the sign or first zero, then the remaining zeros, so that exponent
                    // zeros are not counted as digit placeholders.
                    while (++src < f.size() && f[src] == '0') {
                    }
                    l.scientific = true;
                }
                break;
            default:
                break;
        }
    }
    // Must come before the comma test below, which compares against the end of the integer
    // placeholders even when the format has no point.
    if (l.decimalPos < 0) l.decimalPos = l.digitCount;
    if (thousandPos >= 0) {
        // Commas right before the point divide by a thousand each; elsewhere they ask for groups.
        if (thousandPos == l.decimalPos)
            l.scaleAdjust -= thousandCount * 3;
        else
            l.grouped = true;
    }
    return l;
}

}  // namespace

std::string FormatCustom(const FormatArg& v, std::string_view f) {
    DecimalDigits number = DisplayDigits(v);
    size_t section = FindSection(f, number.IsZero() ? 2 : number.negative ? 1 : 0);
    Layout l;
    // Runs at most twice: a second pass happens only once the number has become zero, and then the
    // scale is not adjusted again.
    for (;;) {
        l = Scan(f, section);
        if (!number.IsZero()) {
            number.scale += l.scaleAdjust;
            // Digits to keep: those before the point plus one for each fraction placeholder.
            // 12.345 has scale 2, so "0.0" keeps 2 + 2 - 1 = 3 digits. Scientific output fills
            // every placeholder from the first significant digit, whatever the scale.
            const int keep = l.scientific ? l.digitCount : number.scale + l.digitCount - l.decimalPos;
            RoundDigits(number, keep);
            if (number.IsZero()) {
                // Rounded away to nothing: the zero section, when there is one, takes over.
                const size_t zero = FindSection(f, 2);
                // A negative value using its own section also moves to the first section when
                // there is no zero section, because FindSection then answers 0.
                if (zero != section) {
                    section = zero;
                    continue;
                }
            }
        }
        break;
    }

    // Both limits are measured from the point, as digPos is. The first is how many integer places
    // show at least a '0'; the second is zero or minus the number of forced fraction places.
    // "00.0#" gives 2 and -1.
    const int firstDigit = l.firstDigit < l.decimalPos ? l.decimalPos - l.firstDigit : 0;
    const int lastDigit = l.lastDigit > l.decimalPos ? l.decimalPos - l.lastDigit : 0;
    int digPos;
    int adjust;
    if (l.scientific) {
        digPos = l.decimalPos;
        adjust = 0;
    } else {
        // digPos is the place about to be written: 1 is the units, 0 the first decimal, -1 the
        // second. A positive `adjust` counts integer digits beyond the placeholders, a negative
        // one counts placeholders that come before the first stored digit.
        digPos = number.scale > l.decimalPos ? number.scale : l.decimalPos;
        adjust = number.scale - l.decimalPos;
    }

    // Where group separators go, counted in integer digits from the point: 3, 6, 9, ...
    std::vector<int> groupAt;
    if (l.grouped) {
        // A negative `adjust` takes off places that hold no digit of the number. 12 in "#,##0"
        // counts 2 places and gets no separator, but in "0,000" the forced zeros raise it to 4 and
        // give "0,012".
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        for (int g = 3; g < numDigits; g += 3) groupAt.push_back(g);
    }
    int groupIndex = static_cast<int>(groupAt.size()) - 1;

    std::string out;
    // Only the first section shows a minus sign; the negative section writes its own.
    if (number.negative && section == 0) out.push_back('-');

    size_t cur = 0;  // next digit of `number`
    auto nextDigit = [&]() -> char { return cur < number.digits.size() ? number.digits[cur++] : '\0'; };
    auto maybeGroup = [&] {
        // Called after a digit is written and before digPos drops, so the comma lands behind the
        // digit at place 4, 7 and so on. Separators are used from the highest down.
        if (groupIndex >= 0 && digPos > 1 && digPos == groupAt[static_cast<size_t>(groupIndex)] + 1) {
            out.push_back(',');
            groupIndex--;
        }
    };

    bool decimalWritten = false;
    size_t src = section;
    while (src < f.size()) {
        char ch = f[src++];
        if (ch == ';') break;
        // 1234567 in "#,##0" has 7 - 4 = 3 extra digits, so the first '#' writes "1,23" here and
        // then its own "4,". The point is included for formats such as ".0", which have no integer
        // placeholder to trigger this.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: they all come out at the first placeholder.
            while (adjust > 0) {
                const char d = nextDigit();
                out.push_back(d != '\0' ? d : '0');
                maybeGroup();
                digPos--;
                adjust--;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char d;
                // Covers leading places without a stored digit. 0.05 in "0.00" has scale -1 and
                // `adjust` -2, so two zeros are written before the 5; in "#.00" the first place
                // stays blank and the result is ".05".
                if (adjust < 0) {
                    adjust++;
                    d = digPos <= firstDigit ? '0' : '\0';
                } else {
                    d = nextDigit();
                    // Once the digits run out, zeros continue only through the last forced place,
                    // so 1.5 in "0.00#" gives "1.50".
                    if (d == '\0' && digPos > lastDigit) d = '0';
                }
                if (d != '\0') {
                    out.push_back(d);
                    maybeGroup();
                }
                digPos--;
                break;
            }
            case '.':
                // Only the point reached between the units and the first decimal is written, and
                // only once.
                if (digPos != 0 || decimalWritten) break;
                // Optional decimals alone do not earn a point: "0.##" shows 5 as "5" and 5.25 as
                // "5.25".
                if (lastDigit < 0 || (l.decimalPos < l.digitCount && cur < number.digits.size())) {
                    out.push_back('.');
                    decimalWritten = true;
                }
                break;
            case '%':
                out.push_back('%');
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (src < f.size() && f[src] != ch) out.push_back(f[src++]);
                if (src < f.size()) ++src;
                break;
            case '\\':
                if (src < f.size()) out.push_back(f[src++]);
                break;
            case 'E':
            case 'e': {
                // Also reached by a second exponent in the same section, since the first one
                // clears `scientific`. It is copied as plain text.
                if (!l.scientific) {
                    out.push_back(ch);
                    if (src < f.size() && (f[src] == '+' || f[src] == '-')) out.push_back(f[src++]);
                    while (src < f.size() && f[src] == '0') out.push_back(f[src++]);
                    break;
                }
                bool alwaysSign = false;
                int zeros = 0;
                if (src < f.size() && f[src] == '0') {
                    zeros++;
                } else if (src + 1 < f.size() && f[src] == '+' && f[src + 1] == '0') {
                    alwaysSign = true;
                } else if (!(src + 1 < f.size() && f[src] == '-' && f[src + 1] == '0')) {
                    out.push_back(ch);
                    break;
                }
                while (++src < f.size() && f[src] == '0') zeros++;
                if (zeros > 10) zeros = 10;
                // The integer placeholders have already used decimalPos digits. 12345 in
                // "0.00E+00" has scale 5 and prints "1.23E+04".
                int exponent = number.IsZero() ? 0 : number.scale - l.decimalPos;
                out.push_back(ch);
                if (exponent < 0) {
                    out.push_back('-');
                    exponent = -exponent;
                } else if (alwaysSign) {
                    out.push_back('+');
                }
                std::string e = std::to_string(exponent);
                if (static_cast<int>(e.size()) < zeros)
                    out.append(static_cast<size_t>(zeros) - e.size(), '0');
                out += e;
                l.scientific = false;
                break;
            }
            default:
                out.push_back(ch);
                break;
        }
    }
    return out;
}

}  // namespace kv::detail
