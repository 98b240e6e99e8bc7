/*
 * Hands the status reported by the local-notification package to analytics and to the hub, and
 * sends a new notification when focus is lost. Start handles the status unconditionally and
 * remembers it in `consumedStatus`; a later focus gain handles it only if it differs.
 * `lastNotificationClickStatus` is the public copy, which may be emptied elsewhere, so it cannot
 * serve for that comparison. With no package, start and focus changes do nothing.
 */
#include "services/NotificationsManager.h"

#include <string_view>

#include "flow/GameManager.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "services/AnalyticsManager.h"
#include "skins/SkinManager.h"

namespace {

constexpr double dayInSeconds = 24 * 3600;

struct Texts {
    const char* portuguese;
    const char* spanish;
    const char* english;
};

struct Kind {
    Texts texts;
    const char* largeIcon;
    const char* data;
};

const Kind gift{
    {"Obtenha seu presente grátis!", "¡Obtén tu regalo gratis!", "Get your free gift now!"},
    "icon_gift",
    "gift"};
const Kind play{{"Você está entediado? Vamos jogar!", "Estas aburrida? Vamos a jugar!",
                 "Are you bored? Let's play!"},
                "icon_boy",
                "none"};

// Matches by prefix, so "pt" and "pt-BR" both give Portuguese; an unknown or empty language gives
// English.
const char* InLanguage(const Texts& texts, std::string_view language) {
    if (language.starts_with("pt"))
        return texts.portuguese;
    if (language.starts_with("es"))
        return texts.spanish;
    return texts.english;
}

// "none" counts as engaged too, since a play notification carries it; only an absent or empty
// status does not.
bool Engaged(const std::optional<std::string>& status) {
    return status && !status->empty();
}

}  // namespace

NotificationsManager::NotificationsManager(LocalNotifications::Package* package)
    : package_(package) {}

void NotificationsManager::OnStart() {
    if (!package_)
        return;
    package_->Initialize(true);
    lastNotificationClickStatus = package_->OpenedFromNotificationData();
    if (Engaged(lastNotificationClickStatus))
        GameManager::Current().analyticsManager->LogNotificationEngagement();
    // Copied before the hub is called: were the public status emptied first, the same "gift" would
    // look new at the next focus gain.
    consumedStatus = lastNotificationClickStatus;
    GameManager::Current().HandleGiftedNotification();
    Log::Info("Notifications initialized");
}

void NotificationsManager::OnAppFocus(bool focused) {
    if (!package_)
        return;
    if (focused)
        FocusGained();
    else
        FocusLost();
}

void NotificationsManager::FocusGained() {
    package_->Initialize(true);
    // The package keeps reporting the notification that opened the app; stored again after the
    // gift screen cleared it, it would give a gift at every later return.
    std::optional<std::string> status = package_->OpenedFromNotificationData();
    // A "gift" remembered at start and reported again is equal and skipped. A change to an absent
    // status does enter: it is stored and passed to the hub, but logs no engagement.
    if (status != consumedStatus) {
        lastNotificationClickStatus = status;
        consumedStatus = status;
        if (Engaged(lastNotificationClickStatus))
            GameManager::Current().analyticsManager->LogNotificationEngagement();
        GameManager::Current().HandleGiftedNotification();
    }
    Log::Info("Focus gained. Cancelling notification");
}

void NotificationsManager::FocusLost() {
    Log::Info("Focus lost. Scheduling notification");
    ScheduleNotification();
}

void NotificationsManager::ScheduleNotification() {
    SkinManager& skins = *GameManager::Current().skinManager;
    // The obstacle catalogue is asked only when no Boy skin is waiting.
    const bool giftWaiting =
        skins.AnyUnacquiredBoySkin() != -1 || skins.AnyUnacquiredObstacleSkin() != -1;
    const Kind& kind = giftWaiting ? gift : play;
    package_->SendNotification({.title = "Tumbletot",
                                .text = InLanguage(kind.texts, Application::systemLanguage()),
                                .delaySeconds = dayInSeconds,
                                .smallIcon = std::nullopt,
                                .largeIcon = kind.largeIcon,
                                .data = kind.data});
}
