/*
 * Keeps the application's identifier, language and opened URLs in one function-local static, which
 * the Application functions read and append to. OpenURL logs the address and hands it to
 * AddOpenedUrl, which calls the opener when one is set and records the address either way.
 */
#include "engine/application/ApplicationState.h"

#include "platform/Application.h"
#include "platform/Log.h"

namespace engine {
namespace {
// Kept outside Values, so that Reset, which replaces the whole struct, leaves it alone.
std::function<void(const std::string&)> urlOpener;

struct Values {
    std::string identifier;
    std::string language;
    std::vector<std::string> openedUrls;
};

Values& Current() {
    static Values values;
    return values;
}
}  // namespace

void ApplicationState::SetIdentifier(std::string identifier) {
    Current().identifier = std::move(identifier);
}

const std::string& ApplicationState::identifier() {
    return Current().identifier;
}

void ApplicationState::SetLanguage(std::string language) {
    Current().language = std::move(language);
}

const std::string& ApplicationState::language() {
    return Current().language;
}

void ApplicationState::SetUrlOpener(std::function<void(const std::string&)> opener) {
    urlOpener = std::move(opener);
}

void ApplicationState::AddOpenedUrl(std::string url) {
    // The opener has to run before the push below, which moves the string away.
    if (urlOpener)
        urlOpener(url);
    Current().openedUrls.push_back(std::move(url));
}

const std::vector<std::string>& ApplicationState::openedUrls() {
    return Current().openedUrls;
}

void ApplicationState::Reset() {
    Current() = Values{};
}

}  // namespace engine

namespace Application {
std::string identifier() {
    return engine::ApplicationState::identifier();
}
std::string systemLanguage() {
    return engine::ApplicationState::language();
}
void OpenURL(std::string_view url) {
    Log::Info("Opening URL " + std::string(url));
    engine::ApplicationState::AddOpenedUrl(std::string(url));
}
}  // namespace Application
