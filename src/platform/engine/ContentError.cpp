/*
 * Joins a content location and a fault text into one message and throws it as a ContentError.
 */
#include "platform/engine/ContentError.h"

namespace engine {

std::string ContentWhere::Describe(const std::string& what) const {
    // File a.json, field hp and the text "bad" give: a.json: field 'hp': bad.
    std::string s = file.empty() ? "content" : file;
    if (!object.empty()) s += ": object '" + object + "'";
    if (!component.empty()) s += ": component '" + component + "'";
    if (!field.empty()) s += ": field '" + field + "'";
    return s + ": " + what;
}

void ThrowContentError(const ContentWhere& where, const std::string& what) {
    throw ContentError(where.Describe(what));
}

}  // namespace engine
