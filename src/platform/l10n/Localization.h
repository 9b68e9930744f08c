#pragma once
// The string tables the game's texts come from, the current language, and the notice that tells
// whatever shows a text to redraw it when the language changes.
//
// Keys are short names ("bucks", "noConnect"); languages are the tables' column names ("english",
// "korean", ...). Code looks a key up with a literal, l10n::Get("missionSuccess"), which is the
// form the key check of the tests finds in the sources.
//
// Everything here runs on the main thread; the state is process-wide, as the language is.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/l10n/StringTable.h"

namespace l10n {

// The text of `key` in the current language. A key the tables do not have, a language they have no
// column for, or an empty cell all give `key` itself: a missing word then shows as its name on screen
// (and the key check of the tests names it) instead of as a blank.
std::string Get(const std::string& key);
// The same in a given language.
std::string Get(const std::string& key, const std::string& language);

// The current language: "english" until set.
const std::string& Language();
// Switches the language and then tells every listener, also when it is the language already shown
// (a caller that sets it expects the texts to be redrawn).
void SetLanguage(const std::string& language);

using ListenerId = uint64_t;
// `fn` is called after each language switch, in the order listeners were added. A listener may add
// or remove listeners, itself included; one removed during a notice is not called by it.
ListenerId AddListener(std::function<void()> fn);
void RemoveListener(ListenerId id);
size_t ListenerCount();

// Every "*.csv" under the content folder `folder`, merged in file-name order. A missing folder gives
// no tables. Throws TableError for a broken table and leaves the tables in use unchanged.
StringTable LoadTables(const std::string& folder = "strings");
// Reads the tables of content/strings/ into use. Lookups read them on first use when nobody did.
void LoadContentTables();
// Puts `table` in use instead of the content's (tools and tests).
void UseTable(StringTable table);
const StringTable& Table();
// Back to no tables (read again on the next lookup), "english" and no listeners.
void Reset();

}  // namespace l10n
