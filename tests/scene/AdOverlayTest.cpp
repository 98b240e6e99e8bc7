// The ad overlay draws what the ads SDK has on the screen: a full-screen ad with its countdown,
// which takes every tap but its close control's, and the banner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/CanvasLayout.h"
#include "platform/ads/AdScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scene/AdOverlay.h"
#include "support/EngineFixture.h"

namespace {

// Plays the ads SDK for the overlay. Each test sets the state by hand, and closing only counts, so
// the ad goes on showing until a test changes the state.
class ShownAds final : public AdScreen::Source {
public:
    AdScreen::State state;
    int closes = 0;
    AdScreen::State Current() const override { return state; }
    void Close() override { ++closes; }
};

class AdOverlayTest : public EngineFixture {
protected:
    AdOverlayTest() {
        AdScreen::Source::Install(&ads);
        canvas.AddComponent<RectTransform>();
        // The game's button is as large as the 1080 by 1920 canvas and is made before the overlay,
        // so a tap that the ad does not take falls through to it.
        GameObject& game = scene().CreateObject("gameButton", &canvas.transform());
        game.AddComponent<RectTransform>().sizeDelta = {1080, 1920};
        gameButton = &game.AddComponent<Button>();
        BuildAdOverlay(canvas);
    }
    // The installed pointer leads to a member of this fixture, so it is taken back while that
    // member still exists.
    ~AdOverlayTest() override { AdScreen::Source::Install(nullptr); }

    GameObject& Find(const std::string& name) {
        // The search covers inactive objects too, since the overlay and the banner are looked up
        // while they are hidden.
        for (GameObject* object : scene().AllObjects())
            if (object->name == name)
                return *object;
        // Throwing on a missing name lets callers use the returned reference without a check.
        throw std::runtime_error("no " + name);
    }
    // What a tap at `point` reaches: a control, a screen that takes it, or nullptr for the game.
    GameObject* TappedAt(Vector2 point) {
        // The layout is collected afresh for each tap, so it follows whatever the last frame
        // showed or hid.
        std::vector<engine::CanvasLayout::Element> elements;
        engine::CanvasLayout::Collect(scene(), elements);
        return engine::CanvasLayout::TapTargetAt(elements, point);
    }

    ShownAds ads;
    GameObject& canvas = scene().CreateObject("Canvas");
    Button* gameButton = nullptr;
};

TEST_F(AdOverlayTest, NothingShowsWithoutAnAd) {
    RunFrames(1);
    EXPECT_FALSE(Find("adOverlay").activeSelf());
    EXPECT_FALSE(Find("adBanner").activeSelf());
    EXPECT_EQ(TappedAt({540, 960}), &gameButton->gameObject());
}

TEST_F(AdOverlayTest, AShowingAdCountsDownAndTakesTheTaps) {
    ads.state = {.adShowing = true, .rewarded = true, .secondsLeft = 2.3f, .bannerShown = true};
    RunFrames(1);
    EXPECT_TRUE(Find("adOverlay").activeSelf());
    EXPECT_TRUE(Find("adBanner").activeSelf());
    // The seconds left are rounded up: 2.3 reads as 3.
    EXPECT_EQ(Find("adCountdownText").GetComponent<Text>()->text, "3");
    EXPECT_EQ(TappedAt({540, 960}), &Find("adOverlay")) << "the game's control is under the ad";
    EXPECT_EQ(TappedAt({540, 40}), &Find("adBanner")) << "and the banner is the ad's too";
    EXPECT_EQ(TappedAt(engine::CanvasLayout::RectOf(Find("adCloseButton")).center()),
              &Find("adCloseButton"));
    // Looking up what a tap reaches does not press it; only the click below closes the ad.
    EXPECT_EQ(ads.closes, 0);

    Find("adCloseButton").GetComponent<Button>()->Click();
    EXPECT_EQ(ads.closes, 1);
}

}  // namespace
