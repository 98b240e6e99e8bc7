#pragma once
// The application as the system knows it. Main thread only.
#include <string>
#include <string_view>

namespace Application {

// The package identifier the app stores list this game under; set from the account settings
// at startup, empty until then.
std::string identifier();
// The device's language as a code: "pt", "es", "en_US"...
std::string systemLanguage();
// Hands `url` (a web page, an app-store page) to the system to open.
void OpenURL(std::string_view url);

}  // namespace Application
