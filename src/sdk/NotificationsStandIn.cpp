/*
 * Scheduled notifications live only in a JSON array on disk: each send reads the whole array,
 * appends one object and replaces the file. No copy is kept in memory between calls.
 */
#include "sdk/NotificationsStandIn.h"

#include <cmath>

#include "platform/LocalClock.h"
#include "sdk/JsonFiles.h"

namespace sdk {

NotificationsStandIn::NotificationsStandIn(const std::filesystem::path& dataDir,
                                           std::optional<std::string> openedFrom)
    : file_(dataDir / "notifications.json"), openedFrom_(std::move(openedFrom)) {}

void NotificationsStandIn::Initialize(bool cancelPendingNotifications) {
    // Without the cancel flag the file stays as it is, and later sends append to the entries of
    // earlier runs.
    if (cancelPendingNotifications)
        ReplaceJsonFile(file_, nlohmann::ordered_json::array());
}

std::optional<nlohmann::ordered_json> NotificationsStandIn::Pending() const {
    std::optional<nlohmann::ordered_json> pending = ReadJsonFile(file_);
    // A damaged file holds nothing that could still fire; one that cannot be read is left alone.
    if (pending && !pending->is_array())
        pending = nlohmann::ordered_json::array();
    return pending;
}

void NotificationsStandIn::SendNotification(const LocalNotifications::Notification& n) {
    // Rounds to whole seconds, halves away from zero: 2.4 gives 2 and 2.5 gives 3.
    const auto delay = static_cast<std::int64_t>(std::llround(n.delaySeconds));
    std::optional<nlohmann::ordered_json> pending = Pending();
    // Going on would replace a file whose contents are unknown, so this notification is dropped
    // instead.
    if (!pending)
        return;
    pending->push_back({{"title", n.title},
                        {"text", n.text},
                        {"fireTime", LocalClock::Now().AddSeconds(delay).ToIso()},
                        {"smallIcon", n.smallIcon ? nlohmann::ordered_json(*n.smallIcon) : nullptr},
                        {"largeIcon", n.largeIcon},
                        {"data", n.data}});
    ReplaceJsonFile(file_, *pending);
}

}  // namespace sdk
