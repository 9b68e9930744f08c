#pragma once
// The system language: from the locale ($LC_ALL, $LC_MESSAGES, $LANG), or set by the --lang flag.
#include <string>

namespace engine {

enum class SystemLanguage { English, Korean, Japanese, Chinese, German, French, Spanish, Italian, Portuguese, Russian, Unknown };

namespace Language {
SystemLanguage System();
// Accepts a locale ("ko_KR.UTF-8"), a code ("ko", "ja", "en") or a name ("Korean"); false if unknown.
bool SetOverride(const std::string& languageOrLocale);
void ClearOverride();
SystemLanguage FromLocale(const std::string& locale);
const char* Name(SystemLanguage language);  // "English", "Korean", ...
}  // namespace Language

}  // namespace engine
