#pragma once
// KvUtility's feedback mail: opens the player's mail program on a new message to the game's contact
// address.
#include <string>

namespace KvUtility {

// Opens "mailto:<email>?subject=<subject>&body=<body>" with the engine's address handler; subject
// and body escaped with MyEscapeURL.
void SendEmail();
// URL escaping: letters, digits and "-_.~" stay, a space becomes "%20", every other byte "%XX".
std::string MyEscapeURL(const std::string& url);

}  // namespace KvUtility
