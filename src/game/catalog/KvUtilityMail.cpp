/*
 * Builds a mailto address from the contact settings and passes it to the engine. The text is
 * escaped in two passes, form escaping first and then the exchange of "+" for "%20".
 */
#include "game/catalog/KvUtilityMail.h"

#include "game/catalog/KvConst.h"
#include "platform/engine/Engine.h"

namespace KvUtility {
namespace {

// Form escaping, as the web's address encoders do it: spaces become "+".
std::string EscapeURL(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Taken as unsigned char so that bytes above 0x7F index kHex with 8 to 15 and not a negative
    // number: 0xC3 becomes "%C3".
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

}  // namespace

std::string MyEscapeURL(const std::string& url) {
    // Mail programs read "+" literally, so the spaces the form escaping wrote go as "%20".
    const std::string escaped = EscapeURL(url);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        // A plus sign in the input is already "%2B" here, so a "+" can only stand for a space:
        // "a+b c" became "a%2Bb+c" and ends as "a%2Bb%20c".
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

void SendEmail() {
    const std::string address = KvConst::email();
    const std::string subject = MyEscapeURL(KvConst::emailSubject());
    const std::string body = MyEscapeURL(KvConst::emailBody());
    const std::string url = "mailto:" + address + "?subject=" + subject + "&body=" + body;
    engine::Engine& e = engine::Engine::Current();
    // Recorded before the handler is checked, so openedUrls holds the address even when no handler
    // is set.
    e.openedUrls.push_back(url);
    if (e.urlHandler) e.urlHandler(url);
}

}  // namespace KvUtility
