/*
 * Supplies the three contact mail texts from a JSON settings file, or built-in texts when that
 * file is absent or unusable. Each accessor goes through Current(), which reads the text anew and
 * calls Parse() only when it differs from the text parsed last. The references returned point into
 * one static Contact, so a later call that finds changed text alters what an earlier reference
 * shows.
 */
#include <cstdio>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/catalog/KvConst.h"
#include "platform/engine/Resources.h"

namespace {

constexpr const char* kContactPath = "config/contact.json";

struct Contact {
    std::string email = "-";
    std::string emailSubject = "-";
    std::string emailBody = "contents : ";
};

void Report(const std::string& what) {
    std::fprintf(stderr, "contact settings: content/%s %s; using the built-in values\n", kContactPath,
                 what.c_str());
}

Contact Parse(const std::optional<std::string>& text) {
    Contact built;
    if (!text) {
        Report("is missing");
        return built;
    }
    // With exceptions switched off, a syntax error yields a discarded value, reported below like a
    // non-object.
    const auto root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Report("is not a JSON object");
        return built;
    }
    // Filled apart from `built`, so a bad key halfway returns the built-in values whole, not a
    // mix. Keys left out keep their built-in value.
    Contact read = built;
    for (const auto& [key, value] : root.items()) {
        std::string* target = key == "email"          ? &read.email
                              : key == "emailSubject" ? &read.emailSubject
                              : key == "emailBody"    ? &read.emailBody
                                                      : nullptr;
        if (!target) {
            Report("has the unknown key \"" + key + "\"");
            return built;
        }
        if (!value.is_string()) {
            Report("has a " + key + " that is not a string");
            return built;
        }
        *target = value.get<std::string>();
    }
    return read;
}

// The file is small and read rarely; reading it at each use lets the settings follow a content
// folder that tests and tools switch, and a parse happens only when the text changed.
const Contact& Current() {
    static Contact contact;
    static std::optional<std::string> parsedText;
    // Needed because a missing file and the initial parsedText are both nullopt: by comparison
    // alone the first read would look unchanged and Parse() would not report the missing file.
    static bool parsed = false;
    auto text = engine::Resources::ReadText(kContactPath);
    if (!parsed || text != parsedText) {
        contact = Parse(text);
        // Remembered even when Parse() fell back, so one bad text is reported once and not at each
        // use.
        parsedText = std::move(text);
        parsed = true;
    }
    return contact;
}

}  // namespace

const std::string& KvConst::email() {
    return Current().email;
}
const std::string& KvConst::emailSubject() {
    return Current().emailSubject;
}
const std::string& KvConst::emailBody() {
    return Current().emailBody;
}
