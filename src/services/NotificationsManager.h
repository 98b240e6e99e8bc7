#pragma once
// Brings players back with a local notification, and tells the game when the app was opened
// through one (a gift is then due).
#include <optional>
#include <string>

#include "platform/Component.h"

class NotificationsManager : public Component {
public:
    // The custom data of the notification that opened the app: "gift", "none", or absent when
    // the app was not opened through one. The game empties it once the gift has been shown.
    std::optional<std::string> lastNotificationClickStatus;
};
