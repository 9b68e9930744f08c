/*
 * Works out the language from a manual override or the locale variables of the environment, and
 * maps between enum values, codes and names. Both the override and the environment go through
 * FromLocale, which searches one constant table. The override is shared by the whole process and
 * wins until it is cleared.
 */
#include "platform/engine/Language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

namespace engine::Language {
namespace {

struct Entry {
    SystemLanguage lang;
    const char* code;
    const char* name;
};
constexpr Entry kTable[] = {
    {SystemLanguage::English, "en", "English"},   {SystemLanguage::Korean, "ko", "Korean"},
    {SystemLanguage::Japanese, "ja", "Japanese"}, {SystemLanguage::Chinese, "zh", "Chinese"},
    {SystemLanguage::German, "de", "German"},     {SystemLanguage::French, "fr", "French"},
    {SystemLanguage::Spanish, "es", "Spanish"},   {SystemLanguage::Italian, "it", "Italian"},
    {SystemLanguage::Portuguese, "pt", "Portuguese"}, {SystemLanguage::Russian, "ru", "Russian"},
};

std::optional<SystemLanguage> g_override;

// The lambda takes unsigned char because tolower is undefined for negative values other than EOF.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

// Tries the whole text as a name, then the part before the first separator as a code:
// "ko_KR.UTF-8" is lowered to "ko_kr.utf-8" and cut to "ko". Text without a separator is compared
// whole.
SystemLanguage FromLocale(const std::string& locale) {
    const std::string l = Lower(locale);
    for (const auto& e : kTable)
        if (l == Lower(e.name)) return e.lang;
    const std::string code = l.substr(0, l.find_first_of("_.-@"));
    for (const auto& e : kTable)
        if (code == e.code) return e.lang;
    return SystemLanguage::Unknown;
}

SystemLanguage System() {
    if (g_override) return *g_override;
    // The first variable that is set and not empty decides, even if its language turns out
    // Unknown.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        const std::string s = v;
        if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) return SystemLanguage::English;
        return FromLocale(s);
    }
    return SystemLanguage::English;
}

bool SetOverride(const std::string& text) {
    const SystemLanguage l = FromLocale(text);
    if (l == SystemLanguage::Unknown) return false;
    g_override = l;
    return true;
}

void ClearOverride() { g_override.reset(); }

const char* Name(SystemLanguage language) {
    for (const auto& e : kTable)
        if (e.lang == language) return e.name;
    return "Unknown";
}

}  // namespace engine::Language
