// The local notification over the stand-in package: what is scheduled when the app loses focus
// (gift or play, in the device's language), what a focus gain cancels, and the gift handed out
// once when the app was opened from a gift notification, whichever starts first.
#include "engine/application/ApplicationState.h"
#include "engine/clock/LocalClockSource.h"
#include "sdk/NotificationsStandIn.h"
#include "services/ServicesFixture.h"

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

// The time the clock is held at, so the expected fire time can be worked out exactly.
const DateTime now{2026, 3, 14, 9, 30, 0};

class NotificationsTest : public ServicesFixture {
protected:
    // The fixed clock is global, so the destructor takes it away again; otherwise later tests
    // would run at this time.
    NotificationsTest() { engine::LocalClockSource::SetFixed(now); }
    ~NotificationsTest() override { engine::LocalClockSource::Install({}); }

    // The package as it would be for a run opened through a notification carrying `openedFrom`.
    NotificationsManager& AddNotifications(std::optional<std::string> openedFrom = std::nullopt) {
        package = std::make_unique<sdk::NotificationsStandIn>(dataDir.path(), openedFrom);
        GameObject& object = scene().CreateObject("Notifications");
        return object.AddComponent<NotificationsManager>(package.get());
    }
    // The game starts first and the notification manager is linked to the hub before its first
    // frame. Tests that need the other order call AddNotifications themselves.
    NotificationsManager& Launch(std::optional<std::string> openedFrom = std::nullopt) {
        Start();
        NotificationsManager& manager = AddNotifications(std::move(openedFrom));
        hub->notificationsManager = &manager;
        RunFrames(1);
        return manager;
    }
    void SetLanguage(const char* code) { engine::ApplicationState::SetLanguage(code); }
    void LoseFocus() { scene().SendAppFocus(false); }
    void GainFocus() { scene().SendAppFocus(true); }
    nlohmann::json Pending() const { return JsonFile("notifications.json"); }
    // Takes skins until none is left, which the lookup reports as -1. Each pass acquires the id
    // just found, so the loops come to an end.
    void OwnEveryUnlockedSkin() {
        for (int id; (id = skins->AnyUnacquiredBoySkin()) != -1;) skins->AddAcquiredBoySkin(id);
        for (int id; (id = skins->AnyUnacquiredObstacleSkin()) != -1;)
            skins->AddAcquiredObstacleSkin(id);
    }
    // Makes the first locked skin available without acquiring it, which is what counts as a
    // waiting gift. Does nothing if no skin is locked.
    void UnlockUnownedBoySkin() {
        for (auto& [id, skin] : skins->boySkins)
            if (skin.locked) {
                skins->AddUnlockedBoySkin(id);
                return;
            }
    }
    // Counted before and after a launch to show that exactly one skin was handed out.
    int OwnedBoySkins() const {
        return static_cast<int>(std::ranges::count_if(
            skins->boySkins, [](const auto& entry) { return entry.second.acquired; }));
    }

    // Owned here because the manager gets a plain pointer to it.
    std::unique_ptr<sdk::NotificationsStandIn> package;
};

// A device language and whether a gift waits, with the text, icon and data the notification should
// then carry.
struct Scheduled {
    const char* language;
    bool giftWaiting;
    const char* text;
    const char* icon;
    const char* data;
};

class ScheduledNotificationTest : public NotificationsTest,
                                  public ::testing::WithParamInterface<Scheduled> {};

TEST_P(ScheduledNotificationTest, LosingFocusSchedulesOneADayAhead) {
    const Scheduled& expected = GetParam();
    Launch();
    SetLanguage(expected.language);
    // Clears away gifts that a fresh game may already have waiting, so giftWaiting alone decides
    // between the gift and the play text. It has to come before the unlock below, or that skin
    // would be acquired too.
    OwnEveryUnlockedSkin();
    if (expected.giftWaiting)
        UnlockUnownedBoySkin();
    LoseFocus();
    const nlohmann::json pending = Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0]["title"], "Tumbletot");
    EXPECT_EQ(pending[0]["text"], expected.text);
    EXPECT_EQ(pending[0]["largeIcon"], expected.icon);
    EXPECT_EQ(pending[0]["data"], expected.data);
    EXPECT_TRUE(pending[0]["smallIcon"].is_null());
    // 24 hours after the fixed time: 2026-03-15 at 09:30.
    EXPECT_EQ(pending[0]["fireTime"], now.AddHours(24).ToIso());
    EXPECT_THAT(logLines, Contains("info Focus lost. Scheduling notification"));
}

// The codes come in several forms: "pt" and "pt_BR.UTF-8" both give Portuguese. German has no text
// of its own and gets the English one.
INSTANTIATE_TEST_SUITE_P(
    Languages, ScheduledNotificationTest,
    ::testing::Values(
        Scheduled{"es", true, "¡Obtén tu regalo gratis!", "icon_gift", "gift"},
        Scheduled{"pt_BR.UTF-8", true, "Obtenha seu presente grátis!", "icon_gift", "gift"},
        Scheduled{"en_GB", true, "Get your free gift now!", "icon_gift", "gift"},
        Scheduled{"de", false, "Are you bored? Let's play!", "icon_boy", "none"},
        Scheduled{"es", false, "Estas aburrida? Vamos a jugar!", "icon_boy", "none"},
        Scheduled{"pt", false, "Você está entediado? Vamos jogar!", "icon_boy", "none"}));

TEST_F(NotificationsTest, AFocusGainCancelsWhatIsPending) {
    Launch();
    // Two rounds show that cancelling works again after a new notification was scheduled. The last
    // loss of focus then leaves one pending, not three.
    for (int round = 0; round < 2; ++round) {
        LoseFocus();
        GainFocus();
    }
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_THAT(logLines, Contains("info Focus gained. Cancelling notification"));
    LoseFocus();
    EXPECT_EQ(Pending().size(), 1u);
}

// Without a notification behind the launch there is no click status at all, which differs from the
// "none" a play notification carries.
TEST_F(NotificationsTest, ANormalLaunchNeitherEngagesNorGifts) {
    Launch();
    EXPECT_FALSE(game().notificationsManager->lastNotificationClickStatus);
    EXPECT_THAT(analytics->sentEvents(), Not(Contains("notif_engage")));
    EXPECT_EQ(StateName(), "GameIntroState");
    EXPECT_THAT(logLines, Contains("info Notifications initialized"));
}

TEST_F(NotificationsTest, APlayNotificationEngagesWithoutAGift) {
    Launch("none");
    EXPECT_THAT(analytics->sentEvents(), Contains("notif_engage"));
    EXPECT_EQ(StateName(), "GameIntroState");
}

TEST_F(NotificationsTest, TheSameStatusAtAFocusGainIsNotHandledAgain) {
    NotificationsManager& manager = Launch("none");
    // Stands for a status already dealt with. Were the focus gain to handle "none" again, it would
    // be stored over this and a second engagement sent.
    manager.lastNotificationClickStatus = "";
    GainFocus();
    EXPECT_EQ(manager.lastNotificationClickStatus, "")
        << "a status handled once is not stored again, so a cleared gift stays cleared";
    EXPECT_EQ(std::ranges::count(analytics->sentEvents(), "notif_engage"), 1);
}

// The notification manager first: the hub has no state yet, so its intro entry hands it out.
TEST_F(NotificationsTest, AGiftIsHandedOutOnceWhenTheNotificationsStartFirst) {
    // Added before the scene is built, so the manager comes first in the scene. The hub is linked
    // to it before any frame runs.
    NotificationsManager& manager = AddNotifications("gift");
    Build();
    hub->notificationsManager = &manager;
    UnlockUnownedBoySkin();
    const int owned = OwnedBoySkins();
    RunFrames(2);
    EXPECT_EQ(StateName(), "GameSkinUnlockState");
    // One more and no further: both the manager's start and the intro entry could hand out the
    // gift, and just one of them may.
    EXPECT_EQ(OwnedBoySkins(), owned + 1);
    EXPECT_THAT(analytics->sentEvents(), Contains("notif_engage"));
}

// The hub first: its intro entry finds no status yet; the notification manager's start does.
TEST_F(NotificationsTest, AGiftIsHandedOutOnceWhenTheGameStartsFirst) {
    // The intro is entered here, before the skin is unlocked and before the manager exists, so the
    // gift has to come from the manager's own start.
    Start();
    UnlockUnownedBoySkin();
    const int owned = OwnedBoySkins();
    EXPECT_EQ(StateName(), "GameIntroState");
    hub->notificationsManager = &AddNotifications("gift");
    RunFrames(2);
    EXPECT_EQ(StateName(), "GameSkinUnlockState");
    EXPECT_EQ(OwnedBoySkins(), owned + 1);
}

}  // namespace
