/*
 * Fills argString into the localised text, which serves as the format here.
 */
#include "game/ui/LocalizeFormatInverse.h"

#include "game/ui/LocalizeTexts.h"

std::string KvLocalizeFormatInverse::Compose(const std::string& value) const {
    return argString.empty() ? value : localize::FormatOne(value, argString, value);
}
