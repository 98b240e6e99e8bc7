#pragma once
// Brings players back with one local notification: whenever the app loses focus it schedules one
// for 24 hours later (a gift when a skin is unlocked but not owned, else an invitation to play,
// in the device's language). Whenever the app starts or regains focus it cancels what is
// pending, reads whether the app was opened through one of its notifications, reports that and
// lets the hub hand out the gift. Main thread only.
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/services/LocalNotifications.h"

class NotificationsManager : public Component {
public:
    explicit NotificationsManager(
        LocalNotifications::Package* package = LocalNotifications::Package::Installed());

    // The custom data of the notification that opened the app: "gift", "none", or absent when
    // the app was not opened through one. The game empties it once the gift has been shown.
    std::optional<std::string> lastNotificationClickStatus;

    void ScheduleNotification();

protected:
    void OnStart() override;
    void OnAppFocus(bool focused) override;

private:
    void FocusGained();
    void FocusLost();

    // The status handled last; a status is handled once, when it first differs from this.
    std::optional<std::string> consumedStatus;
    LocalNotifications::Package* package_;
};
