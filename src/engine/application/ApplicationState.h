#pragma once
// What the Application facade reports, and every URL it was asked to open (headless runs open
// nothing; tests read them).
#include <functional>
#include <string>
#include <vector>

namespace engine {

class ApplicationState {
public:
    static void SetIdentifier(std::string identifier);
    static const std::string& identifier();
    // The system language as a code ("pt", "es", "en_US"...).
    static void SetLanguage(std::string language);
    static const std::string& language();
    // Runs the desktop's opener for each URL asked for (windowed runs); none records only.
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
    static void AddOpenedUrl(std::string url);
    static const std::vector<std::string>& openedUrls();
    // Back to no identifier, no language and no URLs (tests); the opener stays.
    static void Reset();
};

}  // namespace engine
