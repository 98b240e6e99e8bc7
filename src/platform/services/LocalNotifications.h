#pragma once
// What the game sees of the local-notifications package. Main thread; every call is
// fire-and-forget.
#include <optional>
#include <string>

namespace LocalNotifications {

struct Notification {
    std::string title;
    std::string text;
    double delaySeconds = 0;
    std::optional<std::string> smallIcon;
    std::string largeIcon;
    std::string data;  // handed back when the notification opens the app
};

class Package {
public:
    virtual ~Package() = default;

    virtual void Initialize(bool cancelPendingNotifications) = 0;
    // The custom data of the notification that opened the app, or nothing.
    virtual std::optional<std::string> OpenedFromNotificationData() const = 0;
    virtual void SendNotification(const Notification& notification) = 0;

    // The package of this run, or null when the run has none. Set once at start-up.
    static Package* Installed() { return installed; }
    static void Install(Package* package) { installed = package; }

private:
    static inline Package* installed = nullptr;
};

}  // namespace LocalNotifications
