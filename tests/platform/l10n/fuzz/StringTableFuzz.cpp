// Any bytes either parse into a table or fail with a table error; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/l10n/StringTable.h"
#include "platform/l10n/TableError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const l10n::StringTable t = l10n::StringTable::Parse(text, "fuzz.csv");
        for (const auto& key : t.Keys())
            for (const auto& lang : t.Languages()) (void)t.Find(key, lang);
    } catch (const l10n::TableError&) {
    }
    return 0;
}
