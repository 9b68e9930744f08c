/*
 * Passes the localised text through formatString, or returns it unchanged when that is empty.
 */
#include "game/ui/LocalizeFormat.h"

#include "game/ui/LocalizeTexts.h"

std::string KvLocalizeFormat::Compose(const std::string& value) const {
    return formatString.empty() ? value : localize::FormatOne(formatString, value, value);
}
