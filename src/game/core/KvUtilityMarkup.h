#pragma once
// The designer's code markup: "[a,b,(c:1, d)]" picks one of a, b or the group "(c:1, d)" at
// random; nested blocks resolve from the inside out. Also small string and range helpers.
// Random picks use the engine's shared generator.
#include <string>
#include <string_view>
#include <vector>

namespace KvUtility {

// One piece of a block, or one of its parenthesised groups (parentheses kept); "" when the
// block has no pieces.
std::string selectFromRandomBlock(std::string_view source);
// Replaces bracketed blocks by a random choice until none is left.
std::string parseMarkupStringToCodeString(std::string_view source);
// Splits at ',', ' ', '(' and ')', dropping empty pieces.
std::vector<std::string> parseCodeStringToCodeList(std::string_view source);
// Removes every whole-word occurrence of `code` (taken literally, not as a pattern).
std::string removeCodeFromString(std::string_view source, std::string_view code);

// `rangeString` is a comma list of "n", "a-b", "a-" and "-b" items; items that do not parse are
// ignored.
bool isRangeIn(std::string_view rangeString, int val);

// URL escaping for mail links: letters, digits and "-_.~" stay, every other byte becomes %XX,
// and spaces become "%20" (not "+", which mail clients would show as is).
std::string MyEscapeURL(std::string_view url);

// "stage12" -> "stage". Every occurrence of `exceptString` is removed first.
std::string getPreFixOfNumberdString(std::string_view str, std::string_view exceptString = {});
// "stage12" -> 12; -1 when there is no trailing number (or it does not fit an int).
int getPostFixOfNumberedString(std::string_view str, std::string_view exceptString = {});

}  // namespace KvUtility
