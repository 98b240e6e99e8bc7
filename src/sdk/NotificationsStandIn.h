#pragma once
// The local-notifications package on a desktop. The pending notifications are kept in
// notifications.json in the data directory (title, text, fire time, icons, data), so they
// outlive the run; initialising with cancel empties it. Which notification opened the app is
// given by --opened-from-notification.
// Does not implement: showing the notification on the desktop, channels, repeats.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/services/LocalNotifications.h"

namespace sdk {

class NotificationsStandIn final : public LocalNotifications::Package {
public:
    NotificationsStandIn(const std::filesystem::path& dataDir,
                         std::optional<std::string> openedFrom);

    void Initialize(bool cancelPendingNotifications) override;
    std::optional<std::string> OpenedFromNotificationData() const override { return openedFrom_; }
    void SendNotification(const LocalNotifications::Notification& notification) override;

private:
    // nullopt when the file is there but cannot be read (reported).
    std::optional<nlohmann::ordered_json> Pending() const;

    std::filesystem::path file_;
    std::optional<std::string> openedFrom_;
};

}  // namespace sdk
