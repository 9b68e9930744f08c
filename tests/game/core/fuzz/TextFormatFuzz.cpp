// Format strings and code markup come from designer data; whatever they hold, formatting and
// parsing must either work or throw kv::FormatError, never read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "game/core/KvUtilityMarkup.h"
#include "game/core/NumberFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 9) return 0;
    double real;
    std::memcpy(&real, data, sizeof real);
    int64_t whole;
    std::memcpy(&whole, data, sizeof whole);
    const std::string_view text(reinterpret_cast<const char*>(data + 8), size - 8);
    try {
        (void)kv::Format(text, real, whole, static_cast<float>(real), "s");
    } catch (const kv::FormatError&) {
    }
    for (const kv::FormatArg& arg :
         {kv::FormatArg(real), kv::FormatArg(whole), kv::FormatArg(static_cast<float>(real))}) {
        try {
            (void)kv::FormatValue(arg, text);
        } catch (const kv::FormatError&) {
        }
    }
    (void)KvUtility::parseMarkupStringToCodeString(text);
    (void)KvUtility::parseCodeStringToCodeList(text);
    (void)KvUtility::isRangeIn(text, static_cast<int>(whole));
    (void)KvUtility::getPostFixOfNumberedString(text, "_");
    (void)KvUtility::removeCodeFromString(text, text.substr(0, text.size() / 3));
    return 0;
}
