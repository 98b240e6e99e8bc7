// Subscribing to the rewarded-ad events: order, equality of handlers, one-shot rewards, and
// handlers whose target is gone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "support/EngineFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Handlers append their names here, so a test can compare both who was called and in what order.
std::vector<std::string> journal;

// A plain class held by shared_ptr, in contrast to the component below, which belongs to its game
// object.
struct Listener {
    explicit Listener(std::string name) : name(std::move(name)) {}
    void Handle(Object&, const EventArgs&) { journal.push_back(name); }
    // A second operation on the same target, needed to show that handler equality depends on both.
    void Other(Object&, const EventArgs&) { journal.push_back(name + ".Other"); }
    std::string name;
};

class ListeningComponent : public Component {
public:
    void Handle(Object&, const EventArgs&) { journal.push_back("component"); }
};

class AdEventTest : public EngineFixture {
protected:
    // The journal is global and outlives each fixture, so entries from an earlier test must be
    // dropped.
    AdEventTest() { journal.clear(); }
    AdManager& ads = scene().CreateObject("Ads").AddComponent<AdManager>();
    std::shared_ptr<Listener> first = std::make_shared<Listener>("first");
    std::shared_ptr<Listener> second = std::make_shared<Listener>("second");
};

TEST_F(AdEventTest, HandlersRunInSubscriptionOrderAndStaySubscribed) {
    // Subscribing second before first tells subscription order apart from creation order. The
    // repeated handler is kept as a subscription of its own and runs twice per event.
    ads.rewardedAdLoadedChanged.Subscribe({second, &Listener::Handle});
    ads.rewardedAdLoadedChanged.Subscribe({first, &Listener::Handle});
    ads.rewardedAdLoadedChanged.Subscribe({first, &Listener::Handle});
    ads.EmitRewardedAdLoadedState();
    ads.EmitRewardedAdLoadedState();
    EXPECT_THAT(journal, ElementsAre("second", "first", "first", "second", "first", "first"));
}

TEST_F(AdEventTest, AFreshHandlerForTheSameTargetAndOperationUnsubscribesTheLastEqualOne) {
    ads.rewardedAdClosed.Subscribe({first, &Listener::Handle});
    ads.rewardedAdClosed.Subscribe({first, &Listener::Other});
    ads.rewardedAdClosed.Subscribe({second, &Listener::Handle});
    // This handler is a new object, so it can only match the subscribed one by value.
    ads.rewardedAdClosed.Unsubscribe({first, &Listener::Handle});
    // Removing an absent handler must leave the other two subscriptions in place.
    ads.rewardedAdClosed.Unsubscribe({first, &Listener::Handle});  // no longer there
    ads.EmitRewardedAdClosed();
    EXPECT_THAT(journal, ElementsAre("first.Other", "second"));
}

TEST_F(AdEventTest, AWonRewardReachesEveryHandlerOnceThenDropsThemAll) {
    ads.rewardedAdWon.Subscribe({first, &Listener::Handle});
    ads.rewardedAdWon.Subscribe({second, &Listener::Handle});
    ads.EmitRewardedAdWon();
    // The first event emptied the list, so this one adds nothing to the journal.
    ads.EmitRewardedAdWon();
    EXPECT_THAT(journal, ElementsAre("first", "second"));
    EXPECT_EQ(ads.rewardedAdWon.subscriberCount(), 0);
}

TEST_F(AdEventTest, ASubscriptionKeepsASharedTargetAlive) {
    std::weak_ptr<Listener> watch = first;
    ads.rewardedAdWon.Subscribe({first, &Listener::Handle});
    // From here on only the subscription owns the listener.
    first.reset();
    EXPECT_FALSE(watch.expired());
    ads.EmitRewardedAdWon();
    // The won event drops its handlers after calling them, and the last owner goes with them.
    EXPECT_TRUE(watch.expired()) << "released with the subscription";
    EXPECT_THAT(journal, ElementsAre("first"));
}

TEST_F(AdEventTest, ADestroyedComponentIsNoLongerCalled) {
    GameObject& object = scene().CreateObject("Listener");
    auto& component = object.AddComponent<ListeningComponent>();
    ads.rewardedAdLoadedChanged.Subscribe({component, &ListeningComponent::Handle});
    scene().Destroy(object);
    // A frame passes between the destruction and the event, so the test covers a target destroyed
    // earlier, not one destroyed during the event.
    RunFrames(1);
    ads.EmitRewardedAdLoadedState();
    EXPECT_THAT(journal, IsEmpty());
}

// The manager is freshly made and no ad was loaded, so each request to show one must be refused by
// its return value.
TEST_F(AdEventTest, WithoutALoadedAdNothingIsShown) {
    EXPECT_FALSE(ads.AnyRewardedAdsLoaded());
    EXPECT_FALSE(ads.ShowRewardedAd(3));
    EXPECT_FALSE(ads.ShouldShowInterstitial(3));
    EXPECT_FALSE(ads.ShowInterstitialAd(3));
}

}  // namespace
