#pragma once
// What the Application facade reports, and every URL it was asked to open (headless runs open
// nothing; tests read them).
#include <string>
#include <vector>

namespace engine {

class ApplicationState {
public:
    static void SetIdentifier(std::string identifier);
    static const std::string& identifier();
    static void AddOpenedUrl(std::string url);
    static const std::vector<std::string>& openedUrls();
    // Back to no identifier and no URLs (tests).
    static void Reset();
};

}  // namespace engine
