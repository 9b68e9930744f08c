/*
 * Resolves bracketed random choices in markup text and offers small parsers for code lists, number
 * ranges, numbered names and URLs. parseMarkupStringToCodeString finds an innermost block with
 * FindEnclosed, lets selectFromRandomBlock choose a piece, and repeats on the changed text. Its
 * result can then be cut into codes by parseCodeStringToCodeList. Parsing is done by hand on
 * bytes, and malformed input is skipped, left as it stands or answered with -1 instead of raising
 * an error.
 */
#include "game/core/KvUtilityMarkup.h"

#include <charconv>
#include <limits>

#include "platform/engine/Random.h"

namespace KvUtility {
namespace {

bool IsAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// Parentheses and brackets are excluded, so a group cannot contain another group.
bool InGroup(char c) {
    return IsAlnum(c) || c == ':' || c == ',' || c == ' ';
}
// Brackets are excluded, so a match is an innermost block. Text with other characters, such as
// "[a-b]", is not a block and stays as it is.
bool InBlock(char c) {
    return InGroup(c) || c == '(' || c == ')';
}
// Word characters as word boundaries see them; bytes of UTF-8 sequences count as letters.
bool IsWordChar(unsigned char c) {
    return IsAlnum(static_cast<char>(c)) || c == '_' || c >= 0x80;
}

// Finds `open`, a run of `allowed` characters, then `close`, from `from` on. Returns the position
// of `open` (and the length through `close`), or npos.
template <class Allowed>
size_t FindEnclosed(std::string_view s, size_t from, char open, char close, Allowed allowed, size_t& length) {
    // A failed opening is passed over and the next one tried. In "[a[b,c]]" the first attempt
    // stops at the inner bracket, and the second returns position 2 with length 5.
    for (size_t i = s.find(open, from); i != std::string_view::npos; i = s.find(open, i + 1)) {
        size_t j = i + 1;
        while (j < s.size() && s[j] != close && allowed(s[j])) ++j;
        if (j < s.size() && s[j] == close) {
            length = j - i + 1;
            return i;
        }
    }
    return std::string_view::npos;
}

template <class IsSeparator>
std::vector<std::string> SplitDroppingEmpty(std::string_view s, IsSeparator isSeparator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Runs one step past the last character so that the final piece is flushed as well.
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || isSeparator(s[i])) {
            if (i > start) pieces.emplace_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

std::string RemoveAll(std::string_view str, std::string_view pattern) {
    std::string out(str);
    if (pattern.empty()) return out;
    // The search resumes at the cut and does not look back, so a match that begins before the cut
    // is kept: removing "ab" from "aabb" leaves "ab".
    for (size_t i = out.find(pattern); i != std::string::npos; i = out.find(pattern, i))
        out.erase(i, pattern.size());
    return out;
}

size_t TrailingDigitsStart(std::string_view s) {
    size_t i = s.size();
    while (i > 0 && IsDigit(s[i - 1])) --i;
    return i;
}

// Surrounding spaces are allowed, but the rest must be one complete int. "12x", "1 2" and numbers
// too large for an int fail.
bool ParseInt(std::string_view s, int& out) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (s.empty()) return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

}  // namespace

std::string selectFromRandomBlock(std::string_view source) {
    std::vector<std::string> groups;
    std::string rest;
    size_t pos = 0;
    size_t length = 0;
    // Groups are lifted out first, because their commas and spaces would otherwise split them.
    // Each leaves a "-" in its place: "[a,(c:1, d)]" becomes "[a,-]" with one stored group.
    for (size_t at; (at = FindEnclosed(source, pos, '(', ')', InGroup, length)) != std::string_view::npos;) {
        rest.append(source.substr(pos, at - pos));
        rest.push_back('-');
        groups.emplace_back(source.substr(at, length));
        pos = at + length;
    }
    rest.append(source.substr(pos));

    const auto pieces =
        SplitDroppingEmpty(rest, [](char c) { return c == '[' || c == ',' || c == ']' || c == ' '; });
    if (pieces.empty()) return "";
    const std::string& pick =
        pieces[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pieces.size())))];
    // A picked "-" means some group, drawn in a second step. In "[(a),(b),c]" the placeholder has
    // a chance of 2/3 and each group half of that, so the three choices stay equally likely.
    if (pick != "-" || groups.empty()) return pick;
    return groups[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(groups.size())))];
}

// The scan restarts at the front after each replacement, since resolving an inner block can
// complete the outer one. "[a,[b,c]]" may become "[a,c]" and then "a" or "c". An empty "[]" simply
// disappears.
std::string parseMarkupStringToCodeString(std::string_view source) {
    std::string text(source);
    size_t length = 0;
    // Each pass removes one bracket pair (a choice holds no brackets), so this ends.
    for (size_t at; (at = FindEnclosed(text, 0, '[', ']', InBlock, length)) != std::string::npos;)
        text.replace(at, length, selectFromRandomBlock(std::string_view(text).substr(at, length)));
    return text;
}

std::vector<std::string> parseCodeStringToCodeList(std::string_view source) {
    return SplitDroppingEmpty(source, [](char c) { return c == ',' || c == ' ' || c == '(' || c == ')'; });
}

std::string removeCodeFromString(std::string_view source, std::string_view code) {
    if (code.empty()) return std::string(source);
    // A position is a boundary when exactly one of its two neighbours is a word character; the
    // ends of the text count as non-word.
    auto boundary = [&](size_t p) {
        const bool before = p > 0 && IsWordChar(static_cast<unsigned char>(source[p - 1]));
        const bool after = p < source.size() && IsWordChar(static_cast<unsigned char>(source[p]));
        return before != after;
    };
    std::string out;
    size_t pos = 0;
    for (size_t at = source.find(code); at != std::string_view::npos; at = source.find(code, at + 1)) {
        // Both ends must be boundaries. Removing "fire" from "fire,fire2" gives ",fire2": the
        // separator stays, and the second match fails because a digit follows it.
        if (at < pos || !boundary(at) || !boundary(at + code.size())) continue;
        out.append(source.substr(pos, at - pos));
        pos = at + code.size();
        // The loop adds 1, so the search continues exactly at pos, just after the removed word.
        at = pos - 1;
    }
    out.append(source.substr(pos));
    return out;
}

// With "1-3,7,9-", the values 2, 7 and 12 match and 8 does not. One matching item is enough.
bool isRangeIn(std::string_view rangeString, int val) {
    for (const std::string& item : SplitDroppingEmpty(rangeString, [](char c) { return c == ','; })) {
        const std::string_view it(item);
        // The first dash is taken as the range sign, so "-5" means everything up to 5, not the
        // number minus five.
        const size_t dash = it.find('-');
        if (dash == std::string_view::npos) {
            int n = 0;
            if (ParseInt(it, n) && val == n) return true;
            continue;
        }
        const std::string_view left = it.substr(0, dash);
        const std::string_view right = it.substr(dash + 1);
        int a = std::numeric_limits<int>::min();
        int b = std::numeric_limits<int>::max();
        const bool hasLeft = left.find_first_not_of(' ') != std::string_view::npos;
        const bool hasRight = right.find_first_not_of(' ') != std::string_view::npos;
        // A lone "-" is skipped; with both limits left at their defaults it would match any value.
        if (!hasLeft && !hasRight) continue;
        if (hasLeft && !ParseInt(left, a)) continue;
        if (hasRight && !ParseInt(right, b)) continue;
        if (val >= a && val <= b) return true;
    }
    return false;
}

std::string MyEscapeURL(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(url.size() * 3);
    // The byte must be unsigned: a negative char would give a negative index into kHex. The byte
    // 0x2F splits into 2 and 15 and becomes "%2F".
    for (unsigned char c : url) {
        if (IsAlnum(static_cast<char>(c)) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out += "%20";
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

// Removing exceptString first can expose the digits: "stage12(Clone)" without "(Clone)" gives
// "stage". A string of digits alone gives an empty prefix.
std::string getPreFixOfNumberdString(std::string_view str, std::string_view exceptString) {
    std::string s = RemoveAll(str, exceptString);
    s.resize(TrailingDigitsStart(s));
    return s;
}

int getPostFixOfNumberedString(std::string_view str, std::string_view exceptString) {
    const std::string s = RemoveAll(str, exceptString);
    const size_t start = TrailingDigitsStart(s);
    if (start == s.size()) return -1;
    int n = 0;
    auto [ptr, ec] = std::from_chars(s.data() + start, s.data() + s.size(), n);
    return ec == std::errc() ? n : -1;
}

}  // namespace KvUtility
